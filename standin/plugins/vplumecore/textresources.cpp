#include "plugins/vplumecore/textresources.h"

#include "foundation/host/vplumeresapply/ivplumeresapply.h"
#include "host/documents/bullets.h"
#include "host/documents/document.h"
#include "host/documents/documentcontent.h"
#include "host/documents/textarea.h"
#include "host/vrt/files.h"

#include <QJsonObject>

namespace {

using Code = IVPlumeResApply::Code;

QJsonObject readStyle(const QVariantMap &parameters)
{
    return standin::readJsonFile(parameters["resourcePath"].toString());
}

QTextCursor wholeText(const TextArea *area)
{
    QTextCursor cursor(area->document());
    cursor.select(QTextCursor::Document);
    return cursor;
}

Code applyFont(Document *document, const QVariantMap &parameters)
{
    const QString name = parameters["fontInfo"].toMap().value("fontName").toString();
    return document->applyFont(name) ? Code::Ok : Code::BadRequest;
}

Code applyBullet(Document *document, const QVariantMap &parameters)
{
    const QByteArray picture = bullets::readPicture(parameters["resourcePath"].toString());
    if (picture.isEmpty())
        return Code::Failed;
    bullets::apply(document->content()->currentArea()->textCursor(), picture);
    return Code::Ok;
}

Code applyWordArt(Document *document, const QVariantMap &parameters)
{
    const QJsonObject style = readStyle(parameters);
    if (style.isEmpty())
        return Code::Failed;
    DocumentContent *content = document->content();
    const TextArea *area = content->currentArea();
    QTextCursor target = parameters["applyToShape"].toBool() ? wholeText(area) : area->formatTarget();
    if (!target.hasSelection())
        return Code::NothingToDo;

    QTextCharFormat format;
    format.setForeground(QColor(style["color"].toString()));
    format.setFontWeight(style["bold"].toBool() ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style["italic"].toBool());
    format.setFontCapitalization(style["capitals"].toBool() ? QFont::AllUppercase : QFont::MixedCase);
    if (!parameters["applyOnlyStyle"].toBool()) {
        const QString family = style["font"].toString(content->defaultFont().family());
        format.merge(TextArea::familyFormat(family));
        // The font may have been installed a moment ago.
        content->rawFontTable().resolve(family);
        content->restyle();
    }
    target.mergeCharFormat(format);
    return Code::Ok;
}

Code applyTextBox(Document *document, const QVariantMap &parameters)
{
    const QJsonObject style = readStyle(parameters);
    if (style.isEmpty())
        return Code::Failed;
    TextShape *shape = document->content()->currentShape();
    if (!shape)
        return Code::NothingToDo;

    TextShape::Look look = shape->look();
    look.border = QColor(style["border"].toString());
    if (!parameters["applyOnlyBorder"].toBool()) {
        look.fill = QColor(style["fill"].toString());
        QTextCharFormat format;
        format.setForeground(QColor(style["color"].toString()));
        wholeText(shape->area()).mergeCharFormat(format);
    }
    shape->changeLook(look, document->undoStack());
    return Code::Ok;
}

// A description is the hexadecimal text of a JSON object with a member for each type of resource.
void recordInShape(Document *document, const QString &type, const QString &description)
{
    TextShape *shape = document->content()->currentShape();
    if (!shape)
        return;
    TextShape::Look look = shape->look();
    QJsonObject records = QJsonDocument::fromJson(QByteArray::fromHex(look.description.toLatin1())).object();
    records[type] = description;
    look.description = QJsonDocument(records).toJson().toHex();
    shape->changeLook(look, document->undoStack());
}

} // namespace

int applyTextResource(Document *document, const QString &type, const QVariantMap &parameters)
{
    static const QHash<QString, Code (*)(Document *, const QVariantMap &)> routines{
        {"font", applyFont}, {"bullet", applyBullet}, {"wordart", applyWordArt}, {"textbox", applyTextBox}};
    if (!routines.contains(type))
        return Code::BadRequest;
    if (!document || document->editState() != IVDocument::EditingText)
        return Code::NothingToDo;

    document->beginUndoStep(QCoreApplication::translate("TextResources", "Apply style"));
    const Code code = routines[type](document, parameters);
    if (code == Code::Ok)
        recordInShape(document, type, parameters["shapeDescription"].toString());
    document->endUndoStep(code == Code::Ok);
    return code;
}
