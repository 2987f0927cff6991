/*
 * Shows the one window of a start whose resource module cannot be loaded: a centred plain-text
 * label naming the module fills a 400 by 300 window, and runResourceErrorWindow beeps, shows it
 * and runs the event loop until it closes.
 */
#include "resource_error_window.h"

#include "beep.h"
#include "trelxdlge.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

ResourceErrorWindow::ResourceErrorWindow(const std::string& moduleName)
    : text_(new QLabel(this)) {
    setWindowTitle("TRELVIX");
    text_->setObjectName(QString::number(idErrorText));
    text_->setTextFormat(Qt::PlainText);
    text_->setText("Can not load Resource DLL - " + QString::fromLocal8Bit(moduleName));
    text_->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    resize(400, 300);
}

int runResourceErrorWindow(const std::string& moduleName) {
    resourceErrorBeep();
    ResourceErrorWindow window(moduleName);
    window.setFocus();
    window.show();
    QApplication::exec();
    // The result of exec is dropped, so the caller always gets 3.
    return 3;
}
