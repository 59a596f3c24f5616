#pragma once

#include <QLabel>
#include <QRawFont>

namespace workbench {

// Draws a sample once for each of some fonts, one below the other.
class FontPreview : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QStringList drawnFamilies READ drawnFamilies)
public:
    struct Line
    {
        QString text;
        QString family;
        // When valid, it draws instead of the family, which the host need not have.
        QRawFont subset;
    };

    static constexpr int kPixelSize = 24;

    explicit FontPreview(QWidget *parent);

    void setLines(const QVector<Line> &lines, qreal letterSpacing);
    // The face that each line is really drawn in.
    QStringList drawnFamilies() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont fontOf(const Line &line) const;

    QVector<Line> m_lines;
    qreal m_letterSpacing = 0;
};

} // namespace workbench
