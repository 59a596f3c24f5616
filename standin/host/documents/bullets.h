#pragma once

#include "foundation/host/documents/ivlists.h"

#include <QByteArray>
#include <QRectF>

class DocumentContent;
class QPainter;
class QTextCursor;
class QTextDocument;

// Qt's lists have no pictures, so a paragraph carries its bullet, an SVG picture, in its own format.
namespace bullets {

// Empty unless the file is such a picture.
QByteArray readPicture(const QString &path);
// The selected paragraphs become list items, in one step of their text's history.
void apply(const QTextCursor &selection, const QByteArray &picture);
void paint(QPainter *painter, const QTextDocument *text, const QRectF &clip);

// All bullets of a text, as an HTML attribute can hold them. Restoring them clears the text's history.
QString save(const QTextDocument *text);
void restore(QTextDocument *text, const QString &saved);

} // namespace bullets

// The writer's lists. There is one template, whose levels share one picture.
class WriterLists final : public IVListGalleries, public IVListFormat, IVListTemplate, IVListLevel
{
public:
    explicit WriterLists(DocumentContent *content) : m_content(content) {}

    IVListTemplate *galleryTemplate(int gallery, int number) override;
    IVListTemplate *listTemplate() override;
    HRESULT levelNumber(int *number) const override;
    HRESULT applyListTemplate(IVListTemplate *listTemplate, const ApplyOptions &options) override;

private:
    IVListLevel *level(int number) override;
    HRESULT applyPictureBullet(const QString &path) override;

    DocumentContent *m_content;
    QByteArray m_picture;
};

// Gives the paragraphs that are selected on a slide their bullet.
class SlideParagraphFormat final : public IVParagraphFormat
{
public:
    explicit SlideParagraphFormat(DocumentContent *content) : m_content(content) {}

    void setBulletType(BulletType type) override { m_type = type; }
    void setBulletPicture(const QString &path) override { m_picture = bullets::readPicture(path); }
    HRESULT apply(int level) override;

private:
    DocumentContent *m_content;
    BulletType m_type = NoBullet;
    QByteArray m_picture;
};
