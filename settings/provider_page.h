#pragma once
// The Provider page of the settings: the data network's and the online service's charges in
// twelve spin buttons, and whether the service charges in dollars. The exchange rate's two
// fields stay editable either way; their colour says whether the rate is in force.

#include "dialog_window.h"
#include "page_values.h"

#include <array>

class ProviderPage : public DialogWindow {
    Q_OBJECT

public:
    ProviderPage(const ResourceLibrary& module, QWidget* parent);

    // In the order of providerSpins().
    SpinButton* spin(int index) const { return spins_[static_cast<std::size_t>(index)]; }
    QCheckBox* dollar() const { return dollar_; }

    // The provider values and the dollar setting of the tariff model, the rate coloured to it.
    void showModel();
    // The exchange rate's fields black when `on`, else the pale gray of what is not in force.
    void setDollar(bool on);
    // The field Apply refuses: the first whose text is no number of its range; null when none.
    SpinButton* unreadableField() const;
    // The fields and the check box into the tariff model; only once unreadableField() is null.
    void storeModel() const;

private:
    std::array<SpinButton*, providerSpinCount> spins_{};
    QCheckBox* dollar_;
};
