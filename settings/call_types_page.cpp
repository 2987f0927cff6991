/*
 * Fills the rate spin button and the currency field from the tariff model and writes them back.
 * The currency is converted to and from code page 850 and is limited to currencyLimit characters.
 */
#include "call_types_page.h"

#include "cp850.h"
#include "page_spins.h"
#include "page_values.h"
#include "settings_window.h"
#include "trelxdlge.h"

CallTypesPage::CallTypesPage(const ResourceLibrary& module, QWidget* parent)
    : DialogWindow(module, idCallPage, parent)
    , rate_(ASettingsWindow::createSpinButton(rateSpin, this))
    , currency_(entryField(idCurrency)) {
    currency_->setMaxLength(static_cast<int>(currencyLimit));
}

void CallTypesPage::showModel() {
    const CallSettings settings = callSettingsFromModel();
    rate_->setValue(static_cast<int>(settings.rate));
    currency_->setText(fromCp850(settings.currency));
}

SpinButton* CallTypesPage::unreadableField() const {
    // A one-element span lets the shared firstUnreadable check serve this page's single spin
    // button.
    return firstUnreadable(std::span<SpinButton* const>(&rate_, 1));
}

void CallTypesPage::storeModel() const {
    callSettingsToModel({numberOf(rate_), toCp850(currency_->text())});
}
