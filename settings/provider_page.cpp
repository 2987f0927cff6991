/*
 * Moves the twelve provider values and the dollar flag bDollar between the tariff model and the
 * page. The constructor sets up each spin button from providerSpins(), in the order of
 * ProviderValues. showModel fills the fields and colours the exchange rate to match bDollar.
 * storeModel writes every field through providerToModel and then sets bDollar, so it belongs after
 * unreadableField has returned null.
 */
#include "provider_page.h"

#include "model.h"
#include "page_spins.h"
#include "settings_window.h"
#include "trelxdlge.h"

namespace {
// The exchange rate's whole part and hundredths among the spin buttons.
constexpr int exchangeRate[] = {10, 11};
} // namespace

ProviderPage::ProviderPage(const ResourceLibrary& module, QWidget* parent)
    : DialogWindow(module, idDatexPage, parent)
    , dollar_(checkBox(idDollar)) {
    const auto& limits = providerSpins();
    for (int i = 0; i < providerSpinCount; ++i) {
        spins_[i] = ASettingsWindow::createSpinButton(limits[i], this);
    }
}

void ProviderPage::showModel() {
    const ProviderValues values = providerFromModel();
    for (int i = 0; i < providerSpinCount; ++i) {
        spins_[i]->setValue(static_cast<int>(values[i]));
    }
    // The check box and the exchange rate's colour both follow bDollar.
    dollar_->setChecked(bDollar != 0);
    setDollar(bDollar != 0);
}

void ProviderPage::setDollar(bool on) {
    // Black, or the halftone gray the window system draws what is not in force with.
    for (int index : exchangeRate) {
        SpinButton* spin = spins_[index];
        // Only the Active and Inactive text colours change, so the Disabled colour stays and
        // serves as the gray when the rate is off.
        QPalette palette = spin->palette();
        const QColor colour =
            on ? QColor(Qt::black) : palette.color(QPalette::Disabled, QPalette::Text);
        palette.setColor(QPalette::Active, QPalette::Text, colour);
        palette.setColor(QPalette::Inactive, QPalette::Text, colour);
        spin->setPalette(palette);
    }
}

SpinButton* ProviderPage::unreadableField() const {
    return firstUnreadable(spins_);
}

void ProviderPage::storeModel() const {
    ProviderValues values{};
    for (int i = 0; i < providerSpinCount; ++i) {
        values[i] = numberOf(spins_[i]);
    }
    providerToModel(values);
    bDollar = dollar_->isChecked() ? 1 : 0;
}
