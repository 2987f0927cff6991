// Random bytes as a help file. A damaged file must be refused with a text, never crash or read
// outside its bytes; a file that is accepted must find each of its panels, and written anew it
// must read back as the same panels.

#include "help_file.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const HelpFile file = HelpFile::parse(bytes);
    if (!file.ok()) {
        if (file.error().empty() || !file.panels().empty() || file.contents() != nullptr) {
            std::abort();
        }
        return 0;
    }
    if (file.contents() == nullptr) {
        std::abort();
    }
    for (const HelpPanel& panel : file.panels()) {
        if (file.panel(panel.number) != &panel ||
            (!panel.name.empty() && file.panelNamed(panel.name) != &panel)) {
            std::abort();
        }
    }
    const HelpFile again = HelpFile::parse(helpFileBytes(file.panels(), file.contents()->number));
    if (!again.ok() || again.panels().size() != file.panels().size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < file.panels().size(); ++i) {
        const HelpPanel& a = file.panels()[i];
        const HelpPanel& b = again.panels()[i];
        if (a.number != b.number || a.name != b.name || a.title != b.title || a.body != b.body) {
            std::abort();
        }
    }
    return 0;
}
