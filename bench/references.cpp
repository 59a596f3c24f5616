/*
 * Filters the font families by the text typed above their list: the edit drives a proxy, and the
 * model behind it supplies each row's face and size.
 */
#include "bench/references.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QListView>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {

constexpr QSize kRowSize(274, 26);
constexpr int kShownRows = 10;

class FaceModel : public QStringListModel
{
public:
    using QStringListModel::QStringListModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::FontRole)
            return QFont(index.data().toString());
        // A fixed size spares the view from measuring a name in its face.
        return role == Qt::SizeHintRole ? kRowSize : QStringListModel::data(index, role);
    }
};

} // namespace

FilteredFontList::FilteredFontList() : m_edit(new QLineEdit), m_view(new QListView)
{
    auto *proxy = new QSortFilterProxyModel(this);
    proxy->setSourceModel(new FaceModel(QFontDatabase().families(), this));
    proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // The text matches anywhere in a name, and an empty edit lets every name through.
    connect(m_edit, &QLineEdit::textChanged, proxy, &QSortFilterProxyModel::setFilterFixedString);

    m_view->setModel(proxy);
    m_view->setUniformItemSizes(true);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Ten rows of 26 make 260 pixels, which show whole only without a frame or horizontal scroll
    // bar.
    m_view->setFixedSize(kRowSize.width(), kShownRows * kRowSize.height());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_edit);
    layout->addWidget(m_view);
}
