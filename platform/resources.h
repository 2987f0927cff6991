#pragma once
// The resource module (TRELX2E.so) loaded by name, as the program's source of every text, the
// menu, the accelerator, the icon, the dialog templates and the help tables. The accessors hand
// out views on the module's own tables, valid while the ResourceLibrary lives; an id that the
// module does not hold gives an empty text, an empty span or a null pointer, as said at each.

#include "resource_tables.h"
#include "string_source.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ResourceLibrary : public StringSource {
public:
    // Loads NAME.so from `directory` when one is given, else from the program's own directory,
    // then through the system's library search. Throws ResourceError with a text naming the
    // module when it cannot be loaded or its tables are not those of this program.
    explicit ResourceLibrary(const std::string& name, const std::string& directory = {});
    ~ResourceLibrary() override;
    ResourceLibrary(const ResourceLibrary&) = delete;
    ResourceLibrary& operator=(const ResourceLibrary&) = delete;

    // The string of that id; empty when there is none.
    std::string text(int id) const override;
    // The items of menu `id` in display order; empty when there is no such menu.
    std::span<const ResMenuItem> menu(int id) const;
    // The keys of accelerator table `id`; empty when there is no such table.
    std::span<const ResAccelerator> accelerators(int id) const;
    // Icon `id` with its colour and monochrome images; null when there is none.
    const ResIcon* icon(int id) const;
    // The image of bitmap `id`; null when there is none.
    const ResImage* bitmap(int id) const;
    // The windows of help table `id`; empty when there is no such table.
    std::span<const ResHelpWindow> helpTable(int id) const;
    // The rows of help subtable `id`; empty when there is no such subtable.
    std::span<const ResHelpItem> helpSubtable(int id) const;
    // Dialog template `id`; null when there is none.
    const ResDialog* dialog(int id) const;

    const ResourceTables& tables() const { return *tables_; }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    void* handle_ = nullptr;
    const ResourceTables* tables_ = nullptr;
};

// The controls of a template in template order.
inline std::span<const ResControl> controls(const ResDialog& dialog) {
    return {dialog.controls, dialog.count};
}

// The first control of that id in template order, null when there is none. Where a template
// gives one id to two controls, the first is the one the program works with.
const ResControl* findControl(const ResDialog& dialog, int id);

// The colour of one pixel as 0xAARRGGBB, counted from the top left corner. A pixel outside the
// image or a symbol missing from the palette is transparent (0).
std::uint32_t pixel(const ResImage& image, unsigned x, unsigned y);

// The panel that a help subtable gives for `id`; 0 when it names none.
int helpPanel(std::span<const ResHelpItem> subtable, int id);

// The directory of the running program, with no trailing "/".
std::string programDirectory();
