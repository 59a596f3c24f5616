/*
 * Finds the selected shape, keeps the add-on's JSON in its description and extracts plain text
 * from shapes. The description functions look up the selection anew at each call, so they act on
 * whatever is selected at that moment. Text extraction recurses through groups: shapePlainText
 * hands a group to a helper, which calls it again for the members.
 */
#include "foundation/shapes.h"

#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/documents/ivshape.h"
#include "foundation/hostobjects.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace {

constexpr int kMaxGroupMembers = 10;

void appendGroupText(const IVShape &group, QString &text, bool skipPreset)
{
    const int count = qMin(group.groupItemCount(), kMaxGroupMembers);
    // Members are numbered from 1; of a group of 12, numbers 1 to 10 are read. A member that is
    // itself a group gets its own limit of ten, so the total can be higher.
    for (int number = 1; number <= count; ++number) {
        QString memberText;
        if (SUCCEEDED(shapePlainText(group.groupItem(number), memberText, skipPreset)))
            text += memberText;
    }
}

bool isPresetText(IVShape *shape, const QString &text)
{
    // Simplifying both sides makes line breaks and repeated blanks irrelevant to the comparison.
    // Without the property the preset is empty and matches only a text of nothing but blanks.
    QString preset;
    return shapeUnitProperty(shape, QStringLiteral("NUO_WM_UNIT_PRESET_TEXT"), preset)
           && preset.simplified() == text.simplified();
}

} // namespace

IVShape *selectedShape()
{
    IVDocument *document = currentDocument();
    const IVSelection *selection = document ? document->selection() : nullptr;
    return selection && selection->shapeCount() > 0 ? selection->shape(1) : nullptr;
}

drawing::AbstractShape *drawingShapeOf(IVShape *shape)
{
    return shape ? shape->drawingShape() : nullptr;
}

QJsonObject shapeDescriptionJson()
{
    const drawing::AbstractShape *shape = drawingShapeOf(selectedShape());
    if (!shape)
        return {};
    // fromHex skips characters that are not hex digits instead of failing, so it is the JSON
    // parser that turns a foreign description into an empty object.
    return QJsonDocument::fromJson(QByteArray::fromHex(shape->description().toLatin1())).object();
}

QString shapeDescriptionValue(const QString &key)
{
    return shapeDescriptionJson().value(key).toString();
}

void setShapeDescriptionValue(const QString &key, const QString &value)
{
    drawing::AbstractShape *shape = drawingShapeOf(selectedShape());
    if (!shape)
        return;
    // The whole object is read and written back, which keeps the other keys.
    QJsonObject object = shapeDescriptionJson();
    object.insert(key, value);
    shape->setDescription(QString::fromLatin1(QJsonDocument(object).toJson(QJsonDocument::Indented).toHex()));
}

bool shapeUnitProperty(IVShape *shape, const QString &name, QString &text)
{
    const auto properties = shape ? shape->unitProperties() : std::nullopt;
    if (!properties)
        return false;
    text = properties->value(name);
    return true;
}

HRESULT shapePlainText(IVShape *shape, QString &text, bool skipPreset)
{
    if (!shape)
        return E_FAIL;
    if (shape->type() == IVShape::Group) {
        // Adds to what the caller's text already holds and succeeds even if no member had any; a
        // single shape replaces the text instead.
        appendGroupText(*shape, text, skipPreset);
        return S_OK;
    }
    const IVTextFrame *frame = shape->textFrame();
    QString content = frame && frame->hasText() ? frame->text() : QString();
    if (content.isEmpty() || (skipPreset && isPresetText(shape, content)))
        return E_FAIL;
    // The Unicode option makes \s match no-break and ideographic spaces too. "Ver. 1.5" becomes
    // "Ver15", and "..." succeeds with an empty text, since emptiness is tested before the
    // removal.
    static const QRegularExpression dotsAndBlanks(QStringLiteral("\\.|\\s"),
                                                  QRegularExpression::UseUnicodePropertiesOption);
    text = content.remove(dotsAndBlanks);
    return S_OK;
}
