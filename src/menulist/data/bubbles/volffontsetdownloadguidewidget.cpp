/*
 * Builds a bubble of text and buttons without a picture, putting the scene's name into both texts.
 * The scene is kept as a dynamic property, from which usageFields later makes the element name of
 * the events.
 */
#include "menulist/data/bubbles/volffontsetdownloadguidewidget.h"

#include "foundation/widgethelpers.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

constexpr char kSceneProperty[] = "scene";
constexpr QSize kSize(280, 136);
constexpr int kTextWidth = 248;
constexpr int kSpaceBelowTitle = 4;

} // namespace

VOlfFontSetDownloadGuideWidget::VOlfFontSetDownloadGuideWidget(QWidget *parent, const QString &scene)
    : VBubbleWidgetBase(parent, kSize.width(), kSize.height())
{
    // Has to be set before the bubble is shown, because the display event already reads it.
    setProperty(kSceneProperty, scene);
    useWideArrow();
    // The scene is filled in after tr, so that one translation with its "%1" serves any scene.
    const QString title = tr("Once click to download %1 font set.").arg(scene);
    const QString text =
        tr("Guess you are writing an %1 document, recommend using a related font set.").arg(scene);

    QBoxLayout *column = createColumn();
    column->addWidget(createTitle(title, kTextWidth, "VOlfFontSetDownloadGuideWidget_Title"));
    column->addSpacing(scaled(kSpaceBelowTitle));
    column->addWidget(createMainText(text, kTextWidth, "VOlfFontSetDownloadGuideWidget_MainText"));
    addButtonRow(column, tr("I know"), tr("Download now"), "VOlfFontSetDownloadGuideWidget");
    fixSize(kSize);
    trackUsage(kDownloadUsage);
}

std::optional<EventFields> VOlfFontSetDownloadGuideWidget::usageFields() const
{
    // A scene "abc" is reported as "fontset_introduction_abc".
    return fontSetUsageFields(
        QStringLiteral("fontset_introduction_%1").arg(property(kSceneProperty).toString()));
}
