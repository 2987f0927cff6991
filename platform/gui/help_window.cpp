#include "help_window.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow* hwnHelp = nullptr;

HelpWindow::HelpWindow(HelpFile file, const QString& title, QWidget* owner)
    : QWidget(owner, Qt::Window)
    , file_(std::move(file))
    , browser_(new QTextBrowser(this)) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == "panel") {
            showPanel(url.path().toInt());
        }
    });
    resize(480, 360);
}

bool HelpWindow::showPanel(int number) {
    return display(file_.panel(number), QString("Help panel %1 is missing.").arg(number));
}

bool HelpWindow::showPanelNamed(std::string_view name) {
    return display(file_.panelNamed(name),
                   QString("Help panel %1 is missing.")
                       .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
}

bool HelpWindow::showContents() {
    return display(file_.contents(), "The help contents are missing.");
}

bool HelpWindow::display(const HelpPanel* panel, const QString& missing) {
    if (panel != nullptr) {
        browser_->setHtml(QString("<h2>%1</h2>%2")
                              .arg(QString::fromUtf8(panel->title).toHtmlEscaped(),
                                   QString::fromUtf8(panel->body)));
    } else {
        QString text = missing;
        if (!file_.ok()) {
            text += "\n" + QString::fromUtf8(file_.error());
        }
        browser_->setPlainText(text);
    }
    show();
    raise();
    return panel != nullptr;
}
