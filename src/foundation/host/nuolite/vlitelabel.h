#pragma once

#include <QLabel>

#include <memory>

// A label in the "text" colour of its theme class.
class VLiteLabel : public QLabel
{
    Q_OBJECT
public:
    explicit VLiteLabel(QWidget *parent = nullptr);
    explicit VLiteLabel(const QString &text, QWidget *parent = nullptr);
    ~VLiteLabel() override;

    void applyThemeClass(const QString &name);
    QString themeClass() const;

    // Plain text takes up to two lines, and the last one is elided.
    void setMultiLineTextAutoElide(bool on);
    void setWrapAnywhere(bool on);
    // Leaves colours and painting to QLabel.
    void setAsQLabel(bool on);
    bool isAsQLabel() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    // The colour to draw with, given the theme attribute ("text") and what to use when the class lacks it.
    virtual QColor currentTextColor(const QString &themeKey, const QColor &defaultColor) const;
    virtual bool isUnderlined() const;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
