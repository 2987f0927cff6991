// Random bytes as a connection log, evaluated and listed as the windows would: readFile over the
// whole log and listDetails of the day whose date opens the log. The first byte picks the call
// type and whether the band table is damaged as well (hours out of order or past 24, unit
// lengths of 0), from the 48 bytes after it. Nothing may crash, hang or read outside its bytes.

#include "beep.h"
#include "day_line.h"
#include "defaults.h"
#include "list_details.h"
#include "model.h"
#include "read_file.h"
#include "string_source.h"
#include "temporary_directory.h"
#include "test_views.h"
#include "trelxdlge.h"
#include "view.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The texts the defaults take from the string table.
class Strings : public StringSource {
public:
    std::string text(int id) const override {
        if (id == idsDefCurrency) {
            return "DM";
        }
        if (id >= idsHoliDefault && id <= idsHoliDefault + 10) {
            const char* holidays[] = {
                "01/01/ Neujahr",     "04/05/ Karfreitag",  "04/08/ Ostermontag",
                "05/01/ Maifeiertag", "05/16/ Himmelfahrt", "05/27/ Pfingstmontag",
                "10/03/ Einheit",     "12/24/ Heiligabend", "12/25/ Weihnacht",
                "12/26/ Weihnacht",   "12/31/ Silvester"};
            return holidays[id - idsHoliDefault];
        }
        return {};
    }
};

// The log's file, in a directory of its own for the whole run.
const std::string& scratchFile() {
    static const TemporaryDirectory directory("trelvix-log-fuzz");
    static const std::string name = (directory.path() / "LOG03-96.CIS").string();
    return name;
}

void setUpTariff(const std::uint8_t* data, std::size_t size) {
    static const Strings strings;
    initMainStatics();
    for (int type = ctHolidays; type >= ctLongDist; --type) {
        setPDefaults(type, strings);
    }
    const std::uint8_t mode = size > 0 ? data[0] : 0;
    uCall = (mode & 0x7fu) % 5u;
    if ((mode & 0x80) != 0 && size >= 49) {
        // Small values, so that hours fall around the day's 24 and lengths around 0.
        for (int b = 0; b < band::count; ++b) {
            uTiVals[b].uStart = data[1 + 4 * b] % 32u;
            uTiVals[b].uEnd = data[2 + 4 * b] % 32u;
            uTiVals[b].uDurF = data[3 + 4 * b] % 8u;
            uTiVals[b].uDurH = data[4 + 4 * b] % 12u;
        }
        uHoliCnt = data[1] % 16u; // past the list as well
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SilentBeeper beeper;
    setBeeper(&beeper);
    setUpTariff(data, size);
    const std::size_t skipped = size == 0 ? 0 : (data[0] & 0x80) != 0 && size >= 49 ? 49 : 1;
    const std::string log(reinterpret_cast<const char*>(data) + skipped, size - skipped);

    const std::string& path = scratchFile();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::abort();
    }
    std::fwrite(log.data(), 1, log.size(), file);
    std::fclose(file);

    const ColumnLabels labels{" Calls ", " Min. ", " Sec. ", " Units "};
    BandTable uTiWork;
    NullView view;
    readFile(path, labels, uTiWork, view);
    NullDetails details;
    listDetails(log.substr(0, 10), path, " Sec. ", "--Connect", details);
    return 0;
}
