#include "search/results/volfsearchfontgalleryview.h"

#include "foundation/widgethelpers.h"
#include "search/results/volfsearchfontgallerymodel.h"

#include <QScrollBar>

using Model = VOlfSearchFontGalleryModel;
using View = VOlfSearchFontGalleryView;

namespace {

constexpr int kExtraHeight = 25;

} // namespace

View::VOlfSearchFontGalleryView(VGalleryAbstractModel *model, QWidget *parent)
    : VOlfCustomKeyEventScrollView(model, parent)
{
    const Model *results = searchModel();
    if (!results)
        return;
    connect(results, &Model::sigFetchMoreFinished, this, &View::onFetchMoreFinished);
    connect(results, &Model::sigInitSuccessed, this, &View::sigInitSuccessed);
    connect(results, &Model::sigInitFailed, this, &View::sigInitFailed);
    connect(results, &Model::sigStateChanged, this, &View::sigStateChanged);
}

Model *View::searchModel() const
{
    return qobject_cast<Model *>(model());
}

void View::startSearch(const QString &keyword, const QString &position)
{
    if (Model *results = searchModel())
        results->startSearch(keyword, position);
}

void View::onFetchMoreFinished()
{
    // Brings the first of the new rows into sight.
    verticalScrollBar()->triggerAction(QScrollBar::SliderSingleStepAdd);
}

QSize View::sizeHint() const
{
    const QSize base = VOlfCustomKeyEventScrollView::sizeHint();
    if (!model())
        return base;
    // The completer popup is sized by this: the rows' own heights and a fixed margin, without their spacing.
    int height = scaled(kExtraHeight);
    for (int index = 0; index < model()->count(); ++index) {
        const VGalleryModelAbstractItem *row = model()->element(index);
        if (row->isVisible())
            height += row->sizeHint().height();
    }
    return {base.width(), height};
}
