#pragma once
// The Calltypes page of the settings: five radio buttons that turn the notebook to the page of
// their call type, and the call settings every Apply stores, the charge per unit and the
// currency. The radio buttons carry no value of their own.

#include "dialog_window.h"

class CallTypesPage : public DialogWindow {
    Q_OBJECT

public:
    CallTypesPage(const ResourceLibrary& module, QWidget* parent);

    SpinButton* rate() const { return rate_; }
    QLineEdit* currency() const { return currency_; }

    // The charge per unit and the currency of the tariff model.
    void showModel();
    // The rate when its text is no number of its range; null otherwise.
    SpinButton* unreadableField() const;
    // The rate and the currency as shown into the tariff model; only once unreadableField() is
    // null.
    void storeModel() const;

private:
    SpinButton* rate_;
    QLineEdit* currency_;
};
