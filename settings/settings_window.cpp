#include "settings_window.h"

#include "application.h"
#include "apply_refusal.h"
#include "beep.h"
#include "call_types_page.h"
#include "cp850.h"
#include "dialog_window.h"
#include "help_window.h"
#include "holiday_page.h"
#include "model.h"
#include "page_values.h"
#include "provider_page.h"
#include "settings_owner.h"
#include "spin_button.h"
#include "timing_page.h"
#include "trelxdlge.h"
#include "window_id.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

QPointer<ASettingsWindow> hwnset;

namespace {

const ResourceLibrary& module() {
    return application::userResourceLibrary();
}

// The frame's size and its distance from the desktop's lower left corner.
constexpr QSize settingsSize{500, 430};
constexpr QPoint fromLowerLeft{30, 30};

} // namespace

// The notebook's pages by CallType: the handle of each, its tab text, and the call-type radio
// button that turns to it.
struct ASettingsWindow::PageRow {
    PageHandle ASettingsWindow::*handle;
    int tabTextId;
    int radioId; // 0: no radio button turns to it
};

const ASettingsWindow::PageRow ASettingsWindow::pageTable[] = {
    {&ASettingsWindow::phLongDist, idsLongDist, idCallLongDist},
    {&ASettingsWindow::phRegion1, idsRegion1, idCallRegion1},
    {&ASettingsWindow::phRegion2, idsRegion2, idCallRegion2},
    {&ASettingsWindow::phLocal, idsLocal, idCallLocal},
    {&ASettingsWindow::phProvider, idsProvider, idCallProvider},
    {&ASettingsWindow::phCallTypes, idsCallTypes, 0},
    {&ASettingsWindow::phHolidays, idsHolidays, 0},
};

ASettingsWindow::ASettingsWindow(SettingsOwner* phoneWin, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , pPhoneWin(phoneWin)
    , hwnMain(owner) {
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
    refusal_ = new ApplyRefusal(pNotebook);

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
    if (bApplied && hwnMain) {
        pPhoneWin->settingsApplied();
    }
}

// At its place near the desktop's lower left corner; a further window, while others are open,
// one step up and to the right of the one there, so that it is seen as a window of its own.
void ASettingsWindow::placeFrame() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
    setFixedSize(settingsSize);
    const QPoint first(desktop.left() + fromLowerLeft.x(),
                       desktop.bottom() + 1 - fromLowerLeft.y() - settingsSize.height());
    const int step = cascadeStep();
    QPoint at = first;
    while (placeTaken(at)) {
        at += QPoint(step, -step);
        if (!desktop.contains(QRect(at, settingsSize))) {
            at = first;
            break;
        }
    }
    move(at);
}

int ASettingsWindow::cascadeStep() const {
    return style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
}

bool ASettingsWindow::placeTaken(QPoint at) const {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* other = qobject_cast<ASettingsWindow*>(window);
        if (other != nullptr && other != this && other->isVisible() && other->pos() == at) {
            return true;
        }
    }
    return false;
}

SpinButton* ASettingsWindow::createSpinButton(int id, SpinRange range, int limit,
                                              DialogWindow* page) {
    SpinButton* spin = page->spinButton(id);
    spin->setRange(range.low, range.high);
    spin->setLimit(limit);
    return spin;
}

SpinButton* ASettingsWindow::createSpinButton(const SpinLimits& limits, DialogWindow* page) {
    return createSpinButton(limits.id, {0, static_cast<int>(limits.max)},
                            static_cast<int>(limits.limit), page);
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
    callTypesPage_ = new CallTypesPage(module(), pNotebook);
    for (const PageRow& row : pageTable) {
        if (row.radioId != 0) {
            QRadioButton* button = callTypesPage_->radioButton(row.radioId);
            connect(button, &QRadioButton::clicked, this,
                    [this, id = row.radioId] { selected(id); });
        }
    }
    psCallTypes.tab = PageSettings::Tab::Major;
    psCallTypes.statusLine = false;
    psCallTypes.tabText = fromCp850(pPhoneWin->getDLLStrings(pageTable[ctCallSettings].tabTextId));
    pNotebook->addFirstPage(psCallTypes, callTypesPage_);
    phCallTypes = pNotebook->firstPage();
}

void ASettingsWindow::createTimingPage() {
    timingPage_ = new TimingPage(module(), pNotebook);
    for (int type : {ctLongDist, ctRegion1, ctRegion2, ctLocal}) {
        this->*pageTable[type].handle = insertNotebkPage(timingPage_, pageTable[type].tabTextId);
    }
}

void ASettingsWindow::createDatexPage() {
    providerPage_ = new ProviderPage(module(), pNotebook);
    connect(providerPage_->dollar(), &QCheckBox::clicked, this, [this] { selected(idDollar); });
    phProvider = insertNotebkPage(providerPage_, pageTable[ctProvider].tabTextId);
}

void ASettingsWindow::createHolidayPage() {
    holidayPage_ = new HolidayPage(module(), pNotebook,
                                   [this](int stringId) { writePageMsg(phHolidays, stringId); });
    connect(holidayPage_, &DialogWindow::commandSent, this, [this](int id) { command(id); });
    psHolidays.tab = PageSettings::Tab::Major;
    psHolidays.statusLine = true;
    psHolidays.tabText = fromCp850(pPhoneWin->getDLLStrings(pageTable[ctHolidays].tabTextId));
    pNotebook->addLastPage(psHolidays, holidayPage_);
    phHolidays = pNotebook->lastPage();
}

void ASettingsWindow::createPushButtons() {
    pButtonFrame = new DialogWindow(module(), idButtonBar, pSplitCanvas);
    connect(pButtonFrame, &DialogWindow::commandSent, this, [this](int id) { command(id); });
}

// The notebook reports a turn while it is still turning; the page is loaded once it is done.
void ASettingsWindow::pageTurned() {
    QMetaObject::invokeMethod(
        this, [this] { command(idPageSelect); }, Qt::QueuedConnection);
}

void ASettingsWindow::closeLater() {
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

bool ASettingsWindow::command(int id) {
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
        setPage();
        return true;
    default:
        return false;
    }
}

bool ASettingsWindow::selected(int controlId) {
    for (const PageRow& row : pageTable) {
        if (row.radioId != 0 && controlId == row.radioId) {
            pNotebook->turnToPage(this->*row.handle);
            return true;
        }
    }
    if (controlId == idDollar) {
        setDollar(providerPage_->dollar()->isChecked() ? 1 : 0);
        return true;
    }
    return false;
}

void ASettingsWindow::setPage() {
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
        callTypesPage_->radioButton(pageTable[type].radioId)->setChecked(true);
    }
}

void ASettingsWindow::setDefaults() {
    const int type = checkTop();
    if (type < 0) {
        return;
    }
    pPhoneWin->setPDefaults(type);
    unsaved_ = unsaved_ | defaultedBy(type);
    ValsToPage(type);
}

void ASettingsWindow::ValsToPage(int type) {
    const PageGroups shown = shownBy(type);
    if (shown.timing) {
        timingPage_->showModel();
    }
    if (shown.provider) {
        providerPage_->showModel();
    }
    if (shown.callSettings) {
        callTypesPage_->showModel();
    }
    if (shown.holidays) {
        uHoliItems = holidayPage_->showModel();
    }
}

int ASettingsWindow::checkTop() const {
    const PageHandle top = pNotebook->topPage();
    for (int type = ctLongDist; type <= ctHolidays; ++type) {
        if (top != 0 && top == pageOf(type)) {
            return type;
        }
    }
    return -1;
}

PageHandle ASettingsWindow::pageOf(int type) const {
    static_assert(std::size(pageTable) == ctHolidays + 1, "one row a CallType");
    return this->*pageTable[type].handle;
}

void ASettingsWindow::setDollar(int on) {
    providerPage_->setDollar(on != 0);
}

QWidget* ASettingsWindow::unreadableField(int type) const {
    const PageGroups stored = storedBy(type);
    QWidget* field = nullptr;
    if (stored.timing) {
        field = timingPage_->unreadableField();
    }
    if (field == nullptr && stored.provider) {
        field = providerPage_->unreadableField();
    }
    if (field == nullptr && stored.holidays) {
        field = holidayPage_->unreadableField();
    }
    if (field == nullptr && stored.callSettings) {
        field = callTypesPage_->unreadableField();
    }
    return field;
}

// A page that cannot be stored as it stands: the page's error tone, the field to mend, and what
// it accepts.
bool ASettingsWindow::refuseApply(QWidget* field) {
    pageErrorBeep();
    refusal_->state(pNotebook->topPage(), field);
    field->setFocus();
    if (auto* spin = qobject_cast<SpinButton*>(field)) {
        spin->selectAll();
    } else if (auto* entry = qobject_cast<QLineEdit*>(field)) {
        entry->selectAll();
    }
    return false;
}

bool ASettingsWindow::applyTiming() {
    const int type = checkTop();
    if (type < 0) {
        return false;
    }
    // Nothing reaches the model before the whole page can be taken.
    if (QWidget* field = unreadableField(type)) {
        return refuseApply(field);
    }
    const PageGroups stored = storedBy(type);
    if (stored.callType) {
        uCall = static_cast<unsigned>(type);
    }
    if (stored.timing) {
        timingPage_->storeModel();
    }
    if (stored.localBands) {
        pPhoneWin->readProfile(ctLocal);
    }
    if (stored.provider) {
        providerPage_->storeModel();
    }
    if (stored.holidays) {
        holidayPage_->storeModel();
    }
    callTypesPage_->storeModel();
    pPhoneWin->setAndUpdateProfile(type);
    unsaved_ = unsaved_ - stored;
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

// Escape does what Cancel does, from whichever control has the focus: none of them takes it.
void ASettingsWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        command(idCancelButton);
        return;
    }
    QWidget::keyPressEvent(event);
}

// However the window goes, the tariff in memory is then the one TRELX.INI holds, so that the
// call-type label, the evaluations after it and the profile agree: what Defaults put into the
// model and no Apply stored is read back, and the band table is that of the selected call type,
// which a page turn may have replaced by another zone's. A zone or the provider page applied has
// just made its table the selected one.
void ASettingsWindow::closeEvent(QCloseEvent* event) {
    readBackModel();
    event->accept();
}

void ASettingsWindow::readBackModel() {
    if (unsaved_.callSettings) {
        pPhoneWin->testProfile();
    }
    const int call = static_cast<int>(uCall.load());
    bool bandsOfCall = bApplied && appliedType_ <= ctProvider;
    if (unsaved_.provider && call != ctProvider) {
        // The provider values come with the band table of LOCAL.
        pPhoneWin->readProfile(ctProvider);
        bandsOfCall = call == ctLocal;
    }
    if (!bandsOfCall) {
        pPhoneWin->readProfile(call);
    }
    if (unsaved_.holidays) {
        pPhoneWin->readProfile(ctHolidays);
    }
    unsaved_ = {};
}
