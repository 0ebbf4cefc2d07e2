#pragma once
// The stand-in's dialog manager: floating dialogs and their items, popup entries and the
// notifiers handed to notification procedures, all known by handles (dialog_item.h). It keeps
// the rules a real dialog follows: one active item per dialog, one active dialog, and radio
// buttons created one after another forming a group in which only one is on.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/adm_types.h"
#include "standin/shell/dialog_item.h"

namespace strata::standin {

struct Dialog {
    ObjectHandle handle = 0;
    std::string name;
    ADMInt32 dialogId = 0;
    ADMInt32 style = 0;
    ADMInt32 options = 0;
    ADMUserData userData = nullptr;
    std::string groupName;  // empty until the dialog is put into a palette group
    ADMInt32 groupPosition = 0;
    bool visible = false;
    bool active = false;
    ADMInt32 x = 0;
    ADMInt32 y = 0;
    ADMInt32 width = 0;
    ADMInt32 height = 0;
    std::string text;               // the title
    int updates = 0;                // redraws the plug-in asked for
    std::vector<DialogItem> items;  // in creation order: item number n is items[n - 1]
};

// What a notification procedure is told about: the item and the notifier's type name.
struct Notifier {
    ObjectHandle handle = 0;
    ObjectHandle item = 0;
    std::string type;
};

// A reference that names no live object of the kind asked for.
class StaleReference : public std::invalid_argument {
  public:
    StaleReference(const char* kind, ObjectHandle handle);
};

class DialogManager {
  public:
    // A new dialog, hidden, at (0, 0) with size 0 x 0.
    ObjectHandle createDialog(std::string_view name, ADMInt32 dialogId, ADMInt32 style,
                              ADMInt32 options, ADMUserData userData);
    void removeDialog(ObjectHandle dialog);
    // A new item at the end of the dialog's items; a popup gets its entry list.
    ObjectHandle createItem(ObjectHandle dialog, ItemKind kind, ADMInt32 id, const ADMRect& bounds);
    void removeItem(ObjectHandle item);

    // Lookups raise StaleReference for a handle of no live object of that kind.
    Dialog& dialog(ObjectHandle dialog);
    DialogItem& item(ObjectHandle item);
    Dialog& dialogOfItem(ObjectHandle item);
    DialogItem& popupOfList(ObjectHandle list);
    DialogItem& popupOfEntry(ObjectHandle entry);
    const Notifier& notifier(ObjectHandle notifier) const;

    // A new empty entry at the index of the list; 0 when the index is outside 0 to the count.
    ObjectHandle insertEntry(ObjectHandle list, int index);

    // Sets a check box's or radio button's state; turning a radio button on turns the others of
    // its group off.
    void setOn(ObjectHandle item, bool on);
    // Activating an item deactivates the other items of its dialog.
    void activateItem(ObjectHandle item, bool active);
    // Activating a dialog deactivates every other dialog.
    void activateDialog(ObjectHandle dialog, bool active);

    // The notifier lives while the notification procedure runs.
    ObjectHandle openNotifier(ObjectHandle item, std::string_view type);
    void closeNotifier(ObjectHandle notifier);

    const std::vector<Dialog>& dialogs() const { return dialogs_; }
    // The first dialog with the name, or null.
    const Dialog* findDialog(std::string_view name) const;

  private:
    ObjectHandle newHandle();

    std::vector<Dialog> dialogs_;
    std::vector<Notifier> notifiers_;
    ObjectHandle lastHandle_ = 0;
};

}  // namespace strata::standin
