#pragma once

#include "gallery/reminders/volfontreminder.h"

// A reminder of an icon, a plain text and a link, which is the reminder's text. It says that fonts are
// missing.
class VOlFontMissFontReminder : public VOlFontReminder
{
    Q_OBJECT
public:
    explicit VOlFontMissFontReminder(QWidget *parent, Qt::WindowFlags flags = {});

    // The plain texts before and after the link.
    void setLeadText(const QString &text);
    void setTailText(const QString &text);

protected:
    void initUi() override;
    void applySkinColors() override;

private:
    QLabel *m_leadLabel = nullptr;
    QString m_leadText;
    QLabel *m_tailLabel = nullptr;
    QString m_tailText;
};

// Invites the user to log in.
class VOlFontLoginReminder : public VOlFontMissFontReminder
{
    Q_OBJECT
public:
    explicit VOlFontLoginReminder(QWidget *parent, Qt::WindowFlags flags = {});
};
