#pragma once
// Built-in defaults of every call type. They only assign to the tariff model; the texts (the
// currency and the default holidays) come from the resource module's string table.

class StringSource;

// Defaults of one CallType: 0 to 3 a zone type's band table, ctProvider the provider values,
// ctCallSettings the call settings, ctHolidays the holiday list; any other value sets the default
// hours of bands 0 to 9 only.
void setPDefaults(int type, const StringSource& strings);
void setCallDefaults(const StringSource& strings);
void setHoliDefaults(const StringSource& strings);
void setDxDefaults();
