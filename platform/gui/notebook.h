#pragma once
// A notebook: tabs on its right edge over a stack of page windows, with a status line under the
// page and two page buttons below the tabs. Major tabs stand out from the minor tabs; several
// tabs may show one and the same page window, so a page is its tab, told apart by a handle that
// stays the same for the notebook's life.
//
// Every turn - a click on a tab, the arrow keys on the tabs, Alt+PgUp or Alt+PgDn, a page button
// or turnToPage - ends in one pageSelected for the page that came to the top. A turn to the page
// already on top is no turn and reports nothing.

#include <QWidget>

#include <map>
#include <vector>

class QAccessibleInterface;
class QLabel;
class QStackedWidget;
class QTabBar;
class QToolButton;
class NotebookTabBar;

// What screen readers are told of a notebook, an accessibility factory (installAccessibility
// installs it): its tab row is a page tab list whose tab of the page on top is the selected one,
// focused only while the row has the focus; its status line is a status bar named by its text,
// whose every change is told.
QAccessibleInterface* notebookAccessible(const QString& className, QObject* object);

// The handle of a page; 0 is no page.
using PageHandle = unsigned long;

struct PageSettings {
    enum class Tab { Major, Minor };
    Tab tab = Tab::Minor;
    QString tabText;
    bool statusLine = false; // the page shows a status line under it, also when it is blank
};

class Notebook : public QWidget {
    Q_OBJECT

public:
    explicit Notebook(QWidget* parent = nullptr);

    // Insert `window` (reparented to the notebook's page area, which sizes it) as a new page.
    // A window already in the notebook is shared by the new tab. The first page of an empty
    // notebook comes to the top, which is a turn.
    PageHandle addFirstPage(const PageSettings& settings, QWidget* window);
    PageHandle addLastPage(const PageSettings& settings, QWidget* window);

    PageHandle firstPage() const;
    PageHandle lastPage() const;
    // The page on top; 0 when the notebook has none.
    PageHandle topPage() const;
    // The pages in tab order.
    std::vector<PageHandle> pages() const;

    // Brings the page to the top; an unknown handle or the page on top changes nothing.
    void turnToPage(PageHandle page);

    // The settings the page was added with; its status text is the one its line shows.
    PageSettings pageSettings(PageHandle page) const;
    QWidget* pageWindow(PageHandle page) const;
    QString statusText(PageHandle page) const;
    void setStatusText(PageHandle page, const QString& text);

    void setMajorTabSize(const QSize& size);
    void setMinorTabSize(const QSize& size);
    void setPageButtonSize(const QSize& size);
    void setTabTextAlignment(Qt::Alignment alignment);
    QSize majorTabSize() const;
    QSize minorTabSize() const;
    QSize pageButtonSize() const;

    // The tab row of a page, for its geometry on screen.
    QRect tabRect(PageHandle page) const;
    QTabBar* tabBar() const;
    QToolButton* backButton() const { return backButton_; }
    QToolButton* forwardButton() const { return forwardButton_; }
    QLabel* statusLine() const { return statusLine_; }

signals:
    void pageSelected(PageHandle page);
    // Every setting of a page's status text, also to the text it already shows.
    void statusTextSet(PageHandle page);

private:
    struct Page {
        PageSettings settings;
        QWidget* window;
        QString status;
    };

    PageHandle addPage(int index, const PageSettings& settings, QWidget* window);
    PageHandle handleAt(int index) const;
    int indexOf(PageHandle page) const;
    void tabChanged(int index);
    void turnBy(int step);
    void showTopPage();
    void showStatusOf(const Page& page);
    void updatePageButtons();

    NotebookTabBar* tabBar_;
    QStackedWidget* stack_;
    QLabel* statusLine_;
    QToolButton* backButton_;
    QToolButton* forwardButton_;
    std::map<PageHandle, Page> pages_;
    PageHandle top_ = 0;
    PageHandle nextHandle_ = 1;
};
