#include "settings_window.h"

#include "application.h"
#include "beep.h"
#include "cp850.h"
#include "help_window.h"
#include "holiday_page.h"
#include "page_values.h"
#include "phone_window.h"
#include "trelxdlge.h"
#include "window_id.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

QPointer<ASettingsWindow> hwnset;

namespace {

// The radio buttons of the Calltypes page in the order of pCallRB: Region II before Region I.
constexpr int callButtons[5] = {idCallLongDist, idCallRegion2, idCallRegion1, idCallLocal,
                                idCallProvider};

// The pCallRB index of the radio button of a CallType 0 to 4.
constexpr int buttonOf[5] = {0, 2, 1, 3, 4};

const ResourceLibrary& module() {
    return application::userResourceLibrary();
}

// The frame's size and its distance from the desktop's lower left corner.
constexpr QSize settingsSize{500, 430};
constexpr QPoint fromLowerLeft{30, 30};

} // namespace

ASettingsWindow::ASettingsWindow(APhoneWindow* phoneWin, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , pPhoneWin(phoneWin)
    , hwnMain(phoneWin) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("settingsWindow");
    setWindowTitle(fromCp850(pPhoneWin->getDLLStrings(idSettingsWindow)));
    placeFrame();
    hwnset = this;

    pSplitCanvas = new QWidget(this);
    auto* frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(pSplitCanvas);
    auto* split = new QVBoxLayout(pSplitCanvas);
    split->setContentsMargins(0, 0, 0, 0);
    split->setSpacing(0);

    pNotebook = new Notebook(pSplitCanvas);
    pNotebook->setObjectName("notebook");
    pNotebook->setMajorTabSize({80, 30});
    pNotebook->setMinorTabSize({80, 25});
    pNotebook->setPageButtonSize({30, 20});
    pNotebook->setTabTextAlignment(Qt::AlignCenter);
    // This window's own turns come to this window, whichever was opened last.
    connect(pNotebook, &Notebook::pageSelected, this, &ASettingsWindow::pageTurned);

    createCallPage();
    createTimingPage();
    createDatexPage();
    createHolidayPage();
    createPushButtons();

    // Ninety percent for the notebook above, ten for the buttons; the division does not move.
    pNotebook->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    pButtonFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    split->addWidget(pNotebook, 9);
    split->addWidget(pButtonFrame, 1);

    // Help here comes from this window's row of the help table; the pages and the button bar
    // carry their template ids, the notebook its own.
    setWindowId(pNotebook, idNotebook);
    if (HelpWindow* help = hwnHelp) {
        help->associate(this, idSettingsWindow);
    }

    bApplied = 0;
    pNotebook->turnToPage(phCallTypes);
    show();
    pNotebook->setFocus();
}

ASettingsWindow::~ASettingsWindow() {
    if (bApplied) {
        // Handled once this window is gone; dropped when the main window went first.
        if (APhoneWindow* main = hwnMain) {
            QMetaObject::invokeMethod(
                main, [main] { main->command(idSettingsChanged); }, Qt::QueuedConnection);
        }
    }
}

void ASettingsWindow::placeFrame() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
    setFixedSize(settingsSize);
    move(desktop.left() + fromLowerLeft.x(),
         desktop.bottom() + 1 - fromLowerLeft.y() - settingsSize.height());
}

SpinButton* ASettingsWindow::createSpinButton(int id, SpinRange range, int limit,
                                              DialogWindow* page) {
    SpinButton* spin = page->spinButton(id);
    spin->setRange(range.low, range.high);
    spin->setLimit(limit);
    return spin;
}

PageHandle ASettingsWindow::insertNotebkPage(DialogWindow* page, int tabTextId) {
    PageSettings settings;
    settings.tab = PageSettings::Tab::Minor;
    settings.statusLine = true;
    settings.tabText = fromCp850(pPhoneWin->getDLLStrings(tabTextId));
    pNotebook->addLastPage(settings, page);
    return pNotebook->lastPage();
}

void ASettingsWindow::createCallPage() {
    auto* page = new DialogWindow(module(), idCallPage, pNotebook);
    for (int i = 0; i < 5; ++i) {
        pCallRB[i] = page->radioButton(callButtons[i]);
        connect(pCallRB[i], &QRadioButton::clicked, this,
                [this, id = callButtons[i]] { selected(id); });
    }
    pRateSpin = createSpinButton(idRate, {0, 300}, 3, page);
    pCurrEF = page->entryField(idCurrency);
    pCurrEF->setMaxLength(3);
    psCallTypes.tab = PageSettings::Tab::Major;
    psCallTypes.statusLine = false;
    psCallTypes.tabText = fromCp850(pPhoneWin->getDLLStrings(idsCallTypes));
    pNotebook->addFirstPage(psCallTypes, page);
    phCallTypes = pNotebook->firstPage();
}

void ASettingsWindow::createTimingPage() {
    auto* page = new DialogWindow(module(), idTimingPage, pNotebook);
    const auto& spins = timingSpins();
    for (int i = 0; i < timingSpinCount; ++i) {
        pTimeSpin[i] = createSpinButton(spins[i].id, {0, static_cast<int>(spins[i].max)},
                                        static_cast<int>(spins[i].limit), page);
    }
    phLongDist = insertNotebkPage(page, idsLongDist);
    phRegion1 = insertNotebkPage(page, idsRegion1);
    phRegion2 = insertNotebkPage(page, idsRegion2);
    phLocal = insertNotebkPage(page, idsLocal);
}

void ASettingsWindow::createDatexPage() {
    auto* page = new DialogWindow(module(), idDatexPage, pNotebook);
    const auto& spins = providerSpins();
    for (int i = 0; i < providerSpinCount; ++i) {
        pDxSpin[i] = createSpinButton(spins[i].id, {0, static_cast<int>(spins[i].max)},
                                      static_cast<int>(spins[i].limit), page);
    }
    pDollarCB = page->checkBox(idDollar);
    connect(pDollarCB, &QCheckBox::clicked, this, [this] { selected(idDollar); });
    phProvider = insertNotebkPage(page, idsProvider);
}

void ASettingsWindow::createHolidayPage() {
    holidayPage_ = new HolidayPage(module(), pNotebook,
                                   [this](int stringId) { writePageMsg(phHolidays, stringId); });
    pHoliCBx = holidayPage_->list();
    connect(holidayPage_, &DialogWindow::commandSent, this, [this](int id) { command(id); });
    psHolidays.tab = PageSettings::Tab::Major;
    psHolidays.statusLine = true;
    psHolidays.tabText = fromCp850(pPhoneWin->getDLLStrings(idsHolidays));
    pNotebook->addLastPage(psHolidays, holidayPage_);
    phHolidays = pNotebook->lastPage();
}

void ASettingsWindow::createPushButtons() {
    pButtonFrame = new DialogWindow(module(), idButtonBar, pSplitCanvas);
    connect(pButtonFrame, &DialogWindow::commandSent, this, [this](int id) { command(id); });
}

// The notebook reports a turn while it is still turning; the page is loaded once it is done.
void ASettingsWindow::pageTurned(PageHandle page) {
    QMetaObject::invokeMethod(
        this, [this, page] { command(idPageSelect, page); }, Qt::QueuedConnection);
}

void ASettingsWindow::closeLater() {
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

bool ASettingsWindow::command(int id, PageHandle parameter) {
    switch (id) {
    case idApplyButton:
        if (applyTiming()) {
            closeLater();
        }
        return true;
    case idCancelButton:
        closeLater();
        return true;
    case idUndoButton:
        ValsToPage(checkTop());
        return true;
    case idDefaultsButton:
        setDefaults();
        return true;
    case idHelpButton:
        if (HelpWindow* help = hwnHelp) {
            QMetaObject::invokeMethod(
                help, [help] { help->showPanel(idPanelSettings); }, Qt::QueuedConnection);
        }
        return true;
    case idAddButton:
        addCBxItem();
        return true;
    case idDeleteButton:
        deleteCBxItem();
        return true;
    case idPageSelect:
        setPage(parameter);
        return true;
    default:
        return false;
    }
}

bool ASettingsWindow::selected(int controlId) {
    const PageHandle zonePages[5] = {phLongDist, phRegion2, phRegion1, phLocal, phProvider};
    for (int i = 0; i < 5; ++i) {
        if (controlId == callButtons[i]) {
            pNotebook->turnToPage(zonePages[i]);
            return true;
        }
    }
    if (controlId == idDollar) {
        setDollar(pDollarCB->isChecked() ? 1 : 0);
        return true;
    }
    return false;
}

void ASettingsWindow::setPage(PageHandle) {
    int p = checkTop();
    if (p < 0) {
        return;
    }
    if (p <= ctProvider) {
        setSelect(p);
    } else if (p == ctCallSettings) {
        p = static_cast<int>(uCall.load());
        setSelect(p);
    }
    pPhoneWin->testProfile();
    pPhoneWin->readProfile(p);
    ValsToPage(p);
}

void ASettingsWindow::setSelect(int type) {
    if (type >= ctLongDist && type <= ctProvider) {
        pCallRB[buttonOf[type]]->setChecked(true);
    }
}

void ASettingsWindow::setDefaults() {
    const int type = checkTop();
    if (type < 0) {
        return;
    }
    pPhoneWin->setPDefaults(type);
    ValsToPage(type);
}

void ASettingsWindow::ValsToPage(int type) {
    const PageGroups shown = shownBy(type);
    if (shown.timing) {
        const TimingValues values = timingFromModel();
        for (int i = 0; i < timingSpinCount; ++i) {
            pTimeSpin[i]->setValue(static_cast<int>(values[i]));
        }
    }
    if (shown.provider) {
        const ProviderValues values = providerFromModel();
        for (int i = 0; i < providerSpinCount; ++i) {
            pDxSpin[i]->setValue(static_cast<int>(values[i]));
        }
        pDollarCB->setChecked(bDollar != 0);
        setDollar(bDollar != 0 ? 1 : 0);
    }
    if (shown.callSettings) {
        pRateSpin->setValue(static_cast<int>(uURate.load()));
        pCurrEF->setText(fromCp850(isCurr.get()));
    }
    if (shown.holidays) {
        std::vector<std::string> entries;
        for (unsigned i = 0; i <= uHoliCnt && i < holidayEntries; ++i) {
            entries.push_back(isHoliday[i].get());
        }
        uHoliItems = holidayPage_->fill(entries);
    }
}

int ASettingsWindow::checkTop() const {
    const PageHandle top = pNotebook->topPage();
    const PageHandle pages[7] = {phLongDist, phRegion1,   phRegion2, phLocal,
                                 phProvider, phCallTypes, phHolidays};
    for (int type = 0; type < 7; ++type) {
        if (top != 0 && top == pages[type]) {
            return type;
        }
    }
    return -1;
}

void ASettingsWindow::setDollar(int on) {
    // Black, or the halftone gray the window system draws what is not in force with; the fields
    // stay editable either way.
    for (SpinButton* spin : {pDxSpin[10], pDxSpin[11]}) {
        QPalette palette = spin->palette();
        const QColor colour =
            on != 0 ? QColor(Qt::black) : palette.color(QPalette::Disabled, QPalette::Text);
        palette.setColor(QPalette::Active, QPalette::Text, colour);
        palette.setColor(QPalette::Inactive, QPalette::Text, colour);
        spin->setPalette(palette);
    }
}

SpinButton* ASettingsWindow::unreadableSpin(int type) const {
    const PageGroups stored = storedBy(type);
    const auto unreadable = [](SpinButton* spin) { return !spin->currentNumber().has_value(); };
    if (stored.timing) {
        for (SpinButton* spin : pTimeSpin) {
            if (unreadable(spin)) {
                return spin;
            }
        }
    }
    if (stored.provider) {
        for (SpinButton* spin : pDxSpin) {
            if (unreadable(spin)) {
                return spin;
            }
        }
    }
    return unreadable(pRateSpin) ? pRateSpin : nullptr;
}

// A page that cannot be stored as it stands: the page's error tone, and the field to mend.
bool ASettingsWindow::refuseApply(QWidget* field) {
    DosBeep(100, 110);
    field->setFocus();
    if (auto* spin = qobject_cast<SpinButton*>(field)) {
        spin->selectAll();
    }
    return false;
}

bool ASettingsWindow::applyTiming() {
    const int type = checkTop();
    if (type < 0) {
        return false;
    }
    // Nothing reaches the model before the whole page can be taken.
    if (SpinButton* spin = unreadableSpin(type)) {
        return refuseApply(spin);
    }
    if (type == ctHolidays && pHoliCBx->count() == 0) {
        return refuseApply(pHoliCBx->entry());
    }
    const PageGroups stored = storedBy(type);
    if (stored.callType) {
        uCall = static_cast<unsigned>(type);
    }
    if (stored.timing) {
        TimingValues values{};
        for (int i = 0; i < timingSpinCount; ++i) {
            values[i] = static_cast<unsigned>(*pTimeSpin[i]->currentNumber());
        }
        timingToModel(values);
    }
    if (stored.localBands) {
        pPhoneWin->readProfile(ctLocal);
    }
    if (stored.provider) {
        ProviderValues values{};
        for (int i = 0; i < providerSpinCount; ++i) {
            values[i] = static_cast<unsigned>(*pDxSpin[i]->currentNumber());
        }
        providerToModel(values);
        bDollar = pDollarCB->isChecked() ? 1 : 0;
    }
    if (stored.holidays) {
        const std::vector<std::string> entries = holidayPage_->entries();
        const auto n = std::min<std::size_t>(entries.size(), holidayEntries);
        for (std::size_t i = 0; i < n; ++i) {
            isHoliday[i] = entries[i];
        }
        uHoliCnt = static_cast<unsigned>(n - 1);
    }
    uURate = static_cast<unsigned>(*pRateSpin->currentNumber());
    isCurr = toCp850(pCurrEF->text());
    pPhoneWin->setProfile();
    pPhoneWin->updateProfile(type);
    bApplied = 1;
    appliedType_ = type;
    return true;
}

void ASettingsWindow::addCBxItem() {
    uHoliItems = holidayPage_->add(uHoliItems);
}

void ASettingsWindow::deleteCBxItem() {
    uHoliItems = holidayPage_->remove(uHoliItems);
}

void ASettingsWindow::writePageMsg(PageHandle page, int stringId) {
    const QString text = fromCp850(pPhoneWin->getDLLStrings(stringId));
    if (pNotebook->statusText(page) != text) {
        pNotebook->setStatusText(page, text);
    }
}

// However the window goes, the evaluations after it take the band table of the selected call
// type: a page turn may have left another zone's table in the model. A zone or the provider page
// applied has just made its table the selected one, which then stays as it was stored.
void ASettingsWindow::closeEvent(QCloseEvent* event) {
    if (!bApplied || appliedType_ > ctProvider) {
        pPhoneWin->readProfile(static_cast<int>(uCall.load()));
    }
    event->accept();
}
