#pragma once

#include "gallery/previewcard/ivplumecommonpreviewdlg.h"
#include "gallery/previewcard/svgpictures.h"

#include <QPointer>

#include <memory>
#include <optional>

class QLabel;
class QMovie;
class VPicIdLabel;
class VPlumeCommonPreviewDlgStateV2;

// The generic preview card: a picture, a title and the picture's id in a rounded frame with a shadow.
// It hides itself when the user clicks or scrolls elsewhere or leaves it, and when its host widget goes away.
class VPlumeCommonPreviewDlg : public IVPlumeCommonPreviewDlg
{
    Q_OBJECT
public:
    // The preview host may be null.
    VPlumeCommonPreviewDlg(QWidget *parent, std::unique_ptr<IVPlumeCommonPreviewHost> previewHost,
                           const VPlumePreviewData &data);
    ~VPlumeCommonPreviewDlg() override;

    void setHostWidget(QWidget *host, int placement) override;
    void showPreview(const VPlumePreviewData &data) override;
    void showPreviewForPicture(const QString &pictureUrl, const QString &pictureId,
                               const QString &picturePath, bool onlyWhenHostVisible) override;
    QString pictureId() const override { return m_pictureId; }
    void setResourceTitle(const QString &title) override;
    void setCardFlag(bool texturedBackdrop) override { m_texturedBackdrop = texturedBackdrop; }
    void setPixmap(const QPixmap &pixmap) override { setPicturePixmap(pixmap); }
    bool isCursorInside() const override;
    void hideIfCursorOutside() override;
    IVPlumeCommonPreviewHost *previewHost() const override { return m_previewHost.get(); }

    // Null until the layout is built.
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *pictureLabel() const { return m_pictureLabel; }
    VPicIdLabel *pictureIdLabel() const { return m_pictureIdLabel; }

public slots:
    // Does nothing in debug mode.
    void hide();

protected:
    virtual int horizontalGap() const;
    virtual void setPicture(const VPlumePreviewData &data);
    virtual void setPictureId(const VPlumePreviewData &data);
    virtual void showPictureFile(const QString &path);
    virtual void setPicturePixmap(const QPixmap &pixmap);
    // Runs once, through ensureLayout(). The three labels exist by then and only need a place.
    virtual void buildLayout();
    // Moves the card. False, with nothing moved, when there is nothing to place it by.
    virtual bool placeBesideHost();
    virtual void createState(const QString &version);
    // Shrinks a picture to fit; a small one stays as it is.
    virtual QPixmap scaledPixmap(const QPixmap &source) const;
    // A widget to show in place of the picture label.
    virtual QWidget *extraPictureWidget() { return nullptr; }

    // Sees every event of the application while the card is visible, and consumes none.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    void ensureLayout();
    QWidget *hostWidget() const { return m_hostWidget; }
    QSize cardSize() const { return m_cardSize; }
    QSize pictureSize() const { return m_pictureSize; }
    static QRect globalRect(const QWidget *widget);
    static QRect availableGeometryAt(const QPoint &position);

private:
    void createShadow();
    void ensureTitleLabel();
    void hideAndTellHost();

    bool place();
    bool placeBesideTaskPane();
    bool placeBesideHostFixedGap();
    bool placeBelowOrAboveHost();
    QPoint clampToScreen(const QPoint &position, const QRect &available) const;
    int topCentredOnCursor() const;

    void setPictureBackdrop(const QBrush &brush);
    void playMovie(const QString &path, const QSize &size);
    void stopMovie();
    void downloadPicture(const QString &address, const QString &savePath, const QString &id);
    void showPictureFailure();
    void loadPictureFile(const QString &path);
    bool showDecodedPicture(const QString &path);
    void showCipheredSvgFile(const QString &path);
    void showSvgText(const QString &svg);
    QSize pictureArea() const;

    const std::unique_ptr<IVPlumeCommonPreviewHost> m_previewHost;
    const QString m_resourceType;
    const QString m_taskPaneCommand;
    const QSize m_cardSize;
    const QSize m_pictureSize;
    const QSize m_pictureDisplaySize;
    bool m_texturedBackdrop;
    int m_placement;
    QPointer<QWidget> m_hostWidget;
    std::unique_ptr<VPlumeCommonPreviewDlgStateV2> m_state;

    QLabel *m_titleLabel = nullptr;
    QLabel *m_pictureLabel = nullptr;
    VPicIdLabel *m_pictureIdLabel = nullptr;
    QMovie *m_movie = nullptr;

    QString m_pictureId;
    QString m_pictureBackground;
    QString m_svgColour;
    bool m_svgMode = false;
    bool m_pictureShown = false;
    bool m_newResource = false;
    // The download that the card waits for. Its key is empty when the host has no download service.
    std::optional<QString> m_downloadKey;
    SvgTextCache m_svgTexts;
};
