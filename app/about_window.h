#pragma once
// The About box: a modeless frame of the About template that handles its own commands. Each
// showAbout makes a further one, offset from the one opened before; OK, like Escape and the close
// request of its system menu (Alt+F4), closes only its own box, which then deletes itself. The
// main window keeps no reference to it.

#include "dialog_window.h"

class AboutWindow : public DialogWindow {
    Q_OBJECT
public:
    // A top-level frame of template `id` of the user resource library, owned by `owner`. Its
    // commands reach command() once handleCommands() is called.
    AboutWindow(unsigned long id, QWidget* owner);
    ~AboutWindow() override;

    // Makes the frame's push buttons reach command().
    void handleCommands();
    // OK posts a close request to this frame: true. Every other command: false, not handled.
    virtual bool command(int id);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
