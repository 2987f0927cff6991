#pragma once
// What the tests reach of a settings window beyond its public face: its notebook, button bar and
// pages, the fields through the pages' own accessors, and the steps a test drives directly. A
// friend of ASettingsWindow; a fixture derives from it to call these unqualified.

#include "call_types_page.h"
#include "combo_box.h"
#include "holiday_page.h"
#include "model.h"
#include "provider_page.h"
#include "settings_window.h"
#include "timing_page.h"
#include "trelxdlge.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

class SettingsInsides {
public:
    static Notebook* notebook(const ASettingsWindow* s) { return s->pNotebook; }
    static DialogWindow* buttonFrame(const ASettingsWindow* s) { return s->pButtonFrame; }
    // The page of a CallType 0 to 6.
    static PageHandle pageHandle(const ASettingsWindow* s, int type) { return s->pageOf(type); }

    // In the order of timingSpins() and providerSpins().
    static SpinButton* timeSpin(const ASettingsWindow* s, int i) { return s->timingPage_->spin(i); }
    static SpinButton* dxSpin(const ASettingsWindow* s, int i) { return s->providerPage_->spin(i); }
    static QCheckBox* dollarBox(const ASettingsWindow* s) { return s->providerPage_->dollar(); }
    static SpinButton* rateField(const ASettingsWindow* s) { return s->callTypesPage_->rate(); }
    static QLineEdit* currencyField(const ASettingsWindow* s) {
        return s->callTypesPage_->currency();
    }
    // The call-type radio buttons top to bottom: Long distance, Region II, Region I, Local,
    // Provider.
    static QRadioButton* callRadio(const ASettingsWindow* s, int i) {
        const int ids[] = {idCallLongDist, idCallRegion2, idCallRegion1, idCallLocal,
                           idCallProvider};
        return s->callTypesPage_->radioButton(ids[i]);
    }
    static ComboBox* holidayList(const ASettingsWindow* s) { return s->holidayPage_->list(); }

    static unsigned holiItems(const ASettingsWindow* s) { return s->uHoliItems; }
    static int applied(const ASettingsWindow* s) { return s->bApplied; }
    static int checkTop(const ASettingsWindow* s) { return s->checkTop(); }
    static void valsToPage(ASettingsWindow* s, int type) { s->ValsToPage(type); }
    static bool applyTiming(ASettingsWindow* s) { return s->applyTiming(); }
};
