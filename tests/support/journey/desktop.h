#pragma once

#include <QPoint>
#include <QProcess>

#include <memory>
#include <vector>

struct _XDisplay;

// A process that does not outlive the one that started it.
class ChildProcess : public QProcess
{
public:
    ~ChildProcess() override;

protected:
    void setupChildProcess() override;
};

// A private X server with a window manager and a compositor, and its pointer and keyboard. It sets DISPLAY,
// so it is made before the application object and destroyed after it.
class Desktop
{
public:
    enum Button { LeftButton = 1, RightButton = 3, WheelUp = 4, WheelDown = 5 };

    Desktop();
    ~Desktop();

    static Desktop &current();

    // In device pixels.
    // Tells a window where it is on the screen, as a window manager does after moving it.
    void reportPlace(unsigned long window);
    // Gives a window the keyboard past the window manager, as an application may.
    void giveKeyboard(unsigned long window);
    // Whether the server sends the keys to the window now. Qt may call a window active before the window
    // manager has given it the keyboard.
    bool hasKeyboard(unsigned long window);

    void movePointer(const QPoint &position);
    // Whether the window, or a window inside it, is what the X server shows at the point.
    bool showsWindowAt(unsigned long window, const QPoint &position);
    void setButton(Button button, bool pressed);
    // A Qt::Key of a key that has no character, or an ASCII character.
    void tapKey(int key, Qt::KeyboardModifiers modifiers);

private:
    ChildProcess *launch(const QString &program, const QStringList &arguments);

    std::vector<std::unique_ptr<ChildProcess>> m_processes;
    _XDisplay *m_display = nullptr;
};
