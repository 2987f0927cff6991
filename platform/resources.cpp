/*
 * Loads a resource module as a shared library, checks its tables once, and answers lookups by id
 * from them. The constructor looks for the module beside the program or in a given directory, then
 * through the loader's own search. It takes the tables from the module's entry function and
 * rejects them unless the layout number matches and every pointer that the accessors follow is
 * present. The accessors and the free helpers then search those tables without further checks, and
 * give an empty or null result for an unknown id.
 */
#include "resources.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>

// An unreadable link gives "." (the current directory), as does a path with no slash. For example,
// /opt/trelx/bin/trelx gives /opt/trelx/bin. readlink writes no terminator, so the string is built
// from the returned length.
std::string programDirectory() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return ".";
    }
    std::string program(path, static_cast<std::size_t>(length));
    const std::size_t slash = program.rfind('/');
    return slash == std::string::npos ? "." : program.substr(0, slash);
}

namespace {

// The directory path is tried first, then the bare file name through the loader's search path.
// When both fail, `error` holds both dlerror messages joined by "; ". RTLD_NOW makes unresolved
// symbols fail here rather than at a later call.
void* openModule(const std::string& file, const std::string& directory, std::string& error) {
    const std::string first = (directory.empty() ? programDirectory() : directory) + "/" + file;
    if (void* handle = dlopen(first.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        return handle;
    }
    error = dlerror();
    if (void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        return handle;
    }
    error += "; ";
    error += dlerror();
    return nullptr;
}

// A module of the same layout may come from elsewhere (another language's module): its tables
// are checked once here, so that no accessor and no window has to distrust a pointer.
template <class T>
bool present(const T* rows, size_t count) {
    // A table with no rows may carry a null pointer, so only a non-zero count demands one.
    return count == 0 || rows != nullptr;
}

template <class T, class Check>
bool allRows(const T* rows, size_t count, Check check) {
    // `check` is never called when the pointer is missing, because && stops first.
    return present(rows, count) && std::all_of(rows, rows + count, check);
}

// Each row must be exactly `width` characters, so pixel can read rows[y][x] for any x below width
// without leaving the row.
bool validImage(const ResImage& image) {
    return present(image.palette, image.paletteCount) &&
           allRows(image.rows, image.height, [&](const char* row) {
               return row != nullptr && std::strlen(row) == image.width;
           });
}

bool validMenu(const ResMenu& menu) {
    return allRows(menu.items, menu.count, [](const ResMenuItem& i) { return i.text != nullptr; });
}

bool validKeys(const ResAcceleratorTable& keys) {
    return allRows(keys.entries, keys.count,
                   [](const ResAccelerator& key) { return key.key != nullptr; });
}

bool validIcon(const ResIcon& icon) {
    return validImage(icon.colour) && validImage(icon.mono);
}

// Unlike a menu, a dialog must also have a title.
bool validDialog(const ResDialog& dialog) {
    return dialog.title != nullptr &&
           allRows(dialog.controls, dialog.count,
                   [](const ResControl& control) { return control.text != nullptr; });
}

// Help windows and items have no pointers to check, so anyRow only makes sure their arrays are
// present. The checks run in order and stop at the first table that fails.
bool validTables(const ResourceTables& t) {
    const auto anyRow = [](const auto&) { return true; };
    return allRows(t.strings, t.stringCount,
                   [](const ResString& s) { return s.text != nullptr; }) &&
           allRows(t.menus, t.menuCount, validMenu) &&
           allRows(t.accelerators, t.acceleratorCount, validKeys) &&
           allRows(t.icons, t.iconCount, validIcon) &&
           allRows(t.bitmaps, t.bitmapCount,
                   [](const ResBitmap& bitmap) { return validImage(bitmap.image); }) &&
           allRows(t.helpTables, t.helpTableCount,
                   [&](const ResHelpTable& h) { return allRows(h.windows, h.count, anyRow); }) &&
           allRows(t.helpSubtables, t.helpSubtableCount,
                   [&](const ResHelpSubtable& h) { return allRows(h.items, h.count, anyRow); }) &&
           allRows(t.dialogs, t.dialogCount, validDialog);
}

// A linear search: with duplicate ids the first row wins, and an absent id or a count of zero
// gives null.
template <class T>
const T* findById(const T* rows, size_t count, int id) {
    const T* end = rows + count;
    const T* found = std::find_if(rows, end, [id](const T& row) { return row.id == id; });
    return found == end ? nullptr : found;
}

} // namespace

// dlclose runs before the throw because a constructor that throws never reaches the destructor, so
// the handle would otherwise stay open. Module "en" is looked up as en.so.
ResourceLibrary::ResourceLibrary(const std::string& name, const std::string& directory)
    : name_(name) {
    std::string error;
    handle_ = openModule(name + ".so", directory, error);
    if (handle_ == nullptr) {
        throw ResourceError("Resource module " + name + " cannot be loaded: " + error);
    }
    auto entry = reinterpret_cast<ResourceEntry>(dlsym(handle_, TRELX_RESOURCE_ENTRY));
    tables_ = entry != nullptr ? entry() : nullptr;
    if (tables_ == nullptr || tables_->layout != TRELX_RESOURCE_LAYOUT || !validTables(*tables_)) {
        dlclose(handle_);
        throw ResourceError("Resource module " + name +
                            " holds no resource tables of this program");
    }
}

ResourceLibrary::~ResourceLibrary() {
    dlclose(handle_);
}

// An unknown id gives an empty string, the same as a string whose text is empty.
std::string ResourceLibrary::text(int id) const {
    const ResString* found = findById(tables_->strings, tables_->stringCount, id);
    return found != nullptr ? found->text : std::string();
}

// An unknown id gives an empty span, so callers cannot tell it from a menu with no items.
std::span<const ResMenuItem> ResourceLibrary::menu(int id) const {
    const ResMenu* found = findById(tables_->menus, tables_->menuCount, id);
    return found != nullptr ? std::span(found->items, found->count)
                            : std::span<const ResMenuItem>();
}

std::span<const ResAccelerator> ResourceLibrary::accelerators(int id) const {
    const ResAcceleratorTable* found =
        findById(tables_->accelerators, tables_->acceleratorCount, id);
    return found != nullptr ? std::span(found->entries, found->count)
                            : std::span<const ResAccelerator>();
}

const ResIcon* ResourceLibrary::icon(int id) const {
    return findById(tables_->icons, tables_->iconCount, id);
}

const ResImage* ResourceLibrary::bitmap(int id) const {
    const ResBitmap* found = findById(tables_->bitmaps, tables_->bitmapCount, id);
    return found != nullptr ? &found->image : nullptr;
}

std::span<const ResHelpWindow> ResourceLibrary::helpTable(int id) const {
    const ResHelpTable* found = findById(tables_->helpTables, tables_->helpTableCount, id);
    return found != nullptr ? std::span(found->windows, found->count)
                            : std::span<const ResHelpWindow>();
}

std::span<const ResHelpItem> ResourceLibrary::helpSubtable(int id) const {
    const ResHelpSubtable* found = findById(tables_->helpSubtables, tables_->helpSubtableCount, id);
    return found != nullptr ? std::span(found->items, found->count)
                            : std::span<const ResHelpItem>();
}

const ResDialog* ResourceLibrary::dialog(int id) const {
    return findById(tables_->dialogs, tables_->dialogCount, id);
}

const ResControl* findControl(const ResDialog& dialog, int id) {
    return findById(dialog.controls, dialog.count, id);
}

// Coordinates outside the image give 0, and so does a symbol that the palette lacks. For a row
// "ab." with x = 1, 'b' is searched for in the palette and its argb is returned.
std::uint32_t pixel(const ResImage& image, unsigned x, unsigned y) {
    if (x >= image.width || y >= image.height) {
        return 0;
    }
    const char symbol = image.rows[y][x];
    const ResColour* end = image.palette + image.paletteCount;
    const ResColour* colour = std::find_if(
        image.palette, end, [symbol](const ResColour& c) { return c.symbol == symbol; });
    return colour == end ? 0 : colour->argb;
}

// 0 when the subtable has no item with this id.
int helpPanel(std::span<const ResHelpItem> subtable, int id) {
    const ResHelpItem* found = findById(subtable.data(), subtable.size(), id);
    return found != nullptr ? found->panel : 0;
}
