#pragma once

#include "search/results/volfcustomkeyeventscrollview.h"

class VOlfSearchFontGalleryModel;

// Shows a search's rows, and passes the model's news on.
class VOlfSearchFontGalleryView : public VOlfCustomKeyEventScrollView
{
    Q_OBJECT
public:
    VOlfSearchFontGalleryView(VGalleryAbstractModel *model, QWidget *parent);

    void startSearch(const QString &keyword, const QString &position);
    // As high as its rows.
    QSize sizeHint() const override;

signals:
    // These pass on the model's signals of the same names.
    void sigInitSuccessed();
    void sigInitFailed();
    void sigStateChanged();

private:
    VOlfSearchFontGalleryModel *searchModel() const;
    void onFetchMoreFinished();
};
