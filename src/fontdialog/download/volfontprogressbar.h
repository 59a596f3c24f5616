#pragma once

#include <QWidget>

// A thin rounded bar from 0 to 100, wholly red in its error state.
class VOlFontProgressBar : public QWidget
{
    Q_OBJECT
public:
    explicit VOlFontProgressBar(QWidget *parent);

    int value() const { return m_value; }
    void setValue(int value);
    bool isError() const { return m_error; }
    void setError(bool error);
    // The colour of the filled part.
    QColor color() const;

    QSize sizeHint() const override;

signals:
    // On the GUI thread, from inside setValue or setError, when the value or the error state has changed.
    void sigChanged();
    // On the GUI thread, from inside setError, right after sigChanged, when the error state has changed.
    void sigErrorChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_error = false;
    int m_value = 0;
};
