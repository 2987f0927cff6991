// trelvix-settings-layout [--status STRINGID SHOT.xwd | --status-text TYPE TEXT SHOT.xwd]: where
// the controls of the settings window stand, for the end-to-end scenarios that click them. Run on
// the display the program runs on, it builds the settings window as the program does (the same
// module, font and style), prints where its parts are, relative to the window, one a line, and
// ends:
//   tab TYPE X Y          the centre of the tab of the page of CallType TYPE
//   control TYPE ID X Y   the centre of control ID on that page; of a combination box, its entry
//   button ID X Y         a button of the button bar
//   status X Y W H        the status line under the pages
// Each tab, control and button is given twice: by its numbers and by its names in the program's
// sources (tab ctLocal, control ctLocal idStartP1, button idApplyButton), so that a scenario
// names what it clicks. With --status, the status line of the Holidays page showing the text of
// STRINGID (a number or a name such as idsBlank) is compared with that of SHOT.xwd, a screenshot
// of the program's settings window (xwd -id): exit code 0 when they are alike pixel for pixel, 1
// when not; with --status-text TYPE TEXT SHOT.xwd, the status line of the page of CallType TYPE
// (a number or a name) showing TEXT. Built for the end-to-end tests only.

#include "application.h"
#include "combo_box.h"
#include "dialog_window.h"
#include "id_names.h"
#include "model.h"
#include "notebook.h"
#include "settings_insides.h"
#include "settings_owner.h"
#include "settings_window.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTabBar>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// The strings of the module; the profile and the defaults are not this tool's business.
class LayoutOwner : public SettingsOwner {
public:
    std::string getDLLStrings(int id) const override {
        return application::userResourceLibrary().text(id);
    }
    int testProfile() override { return 1; }
    int readProfile(int) override { return 1; }
    int setAndUpdateProfile(int) override { return 1; }
    void setPDefaults(int) override {}
    void settingsApplied() override {}
};

void settle() {
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
    }
}

void print(const char* what, QWidget* window, QWidget* widget, QPoint at) {
    const QPoint p = widget->mapTo(window, at);
    std::printf("%s %d %d\n", what, p.x(), p.y());
}

constexpr const char* typeNames[] = {"ctLongDist", "ctRegion1",      "ctRegion2", "ctLocal",
                                     "ctProvider", "ctCallSettings", "ctHolidays"};
static_assert(std::size(typeNames) == ctHolidays + 1, "a name a CallType");

// The names of a control id; a string id ("ids...") may share its number, and is left out.
std::vector<std::string> controlNames(int id) {
    std::vector<std::string> names;
    for (const IdName& n : idNames) {
        if (n.id == id && std::strncmp(n.name, "ids", 3) != 0) {
            names.emplace_back(n.name);
        }
    }
    return names;
}

// A number as it stands, or the id or CallType of that name; -1 for neither.
int numberOf(const std::string& text) {
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) {
        return std::atoi(text.c_str());
    }
    for (const IdName& n : idNames) {
        if (text == n.name) {
            return n.id;
        }
    }
    for (int type = 0; type <= ctHolidays; ++type) {
        if (text == typeNames[type]) {
            return type;
        }
    }
    return -1;
}

// The line of a part by its numbers, then by its names.
void printPart(const std::string& kind, int type, int id, QWidget* window, QWidget* widget,
               QPoint at) {
    std::string numbers = kind;
    std::vector<std::string> named;
    if (type >= 0) {
        numbers += " " + std::to_string(type);
    }
    if (id >= 0) {
        numbers += " " + std::to_string(id);
        for (const std::string& name : controlNames(id)) {
            named.push_back(kind + (type >= 0 ? std::string(" ") + typeNames[type] : "") + " " +
                            name);
        }
    } else {
        named.push_back(kind + " " + typeNames[type]);
    }
    print(numbers.c_str(), window, widget, at);
    for (const std::string& line : named) {
        print(line.c_str(), window, widget, at);
    }
}

PageHandle pageOf(const ASettingsWindow* settings, int type) {
    return SettingsInsides::pageHandle(settings, type);
}

void printPages(ASettingsWindow* settings) {
    Notebook* notebook = SettingsInsides::notebook(settings);
    for (int type = 0; type <= ctHolidays; ++type) {
        notebook->turnToPage(pageOf(settings, type));
        settle();
        printPart("tab", type, -1, settings, notebook->tabBar(),
                  notebook->tabRect(pageOf(settings, type)).center());
        auto* page = qobject_cast<DialogWindow*>(notebook->pageWindow(pageOf(settings, type)));
        const ResDialog& dialog = page->dialogTemplate();
        std::set<int> seen; // the first control of an id is the one found by it
        for (size_t i = 0; i < dialog.count; ++i) {
            const int id = dialog.controls[i].id;
            if (!seen.insert(id).second) {
                continue;
            }
            QWidget* control = page->controls()[i];
            if (auto* combo = qobject_cast<ComboBox*>(control)) {
                control = combo->entry();
            }
            printPart("control", type, id, settings, control, control->rect().center());
        }
    }
}

void printButtons(ASettingsWindow* settings) {
    const ResDialog& bar = SettingsInsides::buttonFrame(settings)->dialogTemplate();
    for (size_t i = 0; i < bar.count; ++i) {
        QWidget* button = SettingsInsides::buttonFrame(settings)->controls()[i];
        printPart("button", -1, bar.controls[i].id, settings, button, button->rect().center());
    }
}

// The screenshot's pixel at x, y as RGB; 32 bits a pixel, as a true-colour X server writes.
class XwdImage {
public:
    bool load(const char* file) {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) {
            return false;
        }
        data_ = in.readAll();
        if (data_.size() < 100) {
            return false;
        }
        headerSize_ = field(0);
        width_ = static_cast<int>(field(4));
        height_ = static_cast<int>(field(5));
        lsbFirst_ = field(7) == 0;
        bytesPerLine_ = field(12);
        masks_[0] = field(14);
        masks_[1] = field(15);
        masks_[2] = field(16);
        pixels_ = headerSize_ + field(19) * 12;
        return field(11) == 32 &&
               static_cast<qint64>(pixels_) + qint64(bytesPerLine_) * height_ <= data_.size();
    }
    int width() const { return width_; }
    int height() const { return height_; }
    QRgb pixel(int x, int y) const {
        const auto* p = reinterpret_cast<const unsigned char*>(data_.constData()) + pixels_ +
                        std::size_t(y) * bytesPerLine_ + std::size_t(x) * 4;
        const quint32 v = lsbFirst_ ? p[0] | p[1] << 8 | p[2] << 16 | quint32(p[3]) << 24
                                    : quint32(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
        int rgb[3];
        for (int i = 0; i < 3; ++i) {
            const int shift = std::countr_zero(masks_[i]);
            rgb[i] = static_cast<int>((v & masks_[i]) >> shift);
        }
        return qRgb(rgb[0], rgb[1], rgb[2]);
    }

private:
    quint32 field(int index) const {
        const auto* p = reinterpret_cast<const unsigned char*>(data_.constData()) + index * 4;
        return quint32(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
    }

    QByteArray data_;
    quint32 headerSize_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool lsbFirst_ = true;
    quint32 bytesPerLine_ = 0;
    quint32 masks_[3] = {};
    quint32 pixels_ = 0;
};

// 0: the screenshot's status line shows what this window's shows with `text` on the page of
// CallType `type`.
int compareStatus(ASettingsWindow* settings, int type, const QString& text, const char* file) {
    XwdImage shot;
    if (!shot.load(file)) {
        std::fprintf(stderr, "trelvix-settings-layout: %s is no screenshot of 32-bit pixels\n",
                     file);
        return 2;
    }
    const PageHandle page = pageOf(settings, type);
    SettingsInsides::notebook(settings)->turnToPage(page);
    settle();
    SettingsInsides::notebook(settings)->setStatusText(page, text);
    settle();
    QLabel* line = SettingsInsides::notebook(settings)->statusLine();
    const QImage image = line->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = line->mapTo(settings, QPoint(0, 0));
    if (at.x() + image.width() > shot.width() || at.y() + image.height() > shot.height()) {
        return 1;
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & RGB_MASK) != (shot.pixel(at.x() + x, at.y() + y) & RGB_MASK)) {
                return 1;
            }
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    try {
        application::setUserResourceLibrary("TRELX2E");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "trelvix-settings-layout: %s\n", e.what());
        return 2;
    }
    LayoutOwner owner;
    QWidget main;
    auto* settings = new ASettingsWindow(&owner, &main);
    settle();
    printPages(settings);
    printButtons(settings);
    QLabel* line = SettingsInsides::notebook(settings)->statusLine();
    const QPoint status = line->mapTo(settings, QPoint(0, 0));
    std::printf("status %d %d %d %d\n", status.x(), status.y(), line->width(), line->height());
    std::fflush(stdout);
    if (argc == 4 && std::string(argv[1]) == "--status") {
        return compareStatus(settings, ctHolidays,
                             QString::fromStdString(owner.getDLLStrings(numberOf(argv[2]))),
                             argv[3]);
    }
    if (argc == 5 && std::string(argv[1]) == "--status-text") {
        const int type = numberOf(argv[2]);
        if (type < 0 || type > ctHolidays) {
            return 2;
        }
        return compareStatus(settings, type, QString::fromUtf8(argv[3]), argv[4]);
    }
    return 0;
}
