/*
 * Holds dialogs, their items and popup entries, and notifiers, in vectors that are searched
 * linearly. Every object gets its handle from one counter that only grows, so a removed object's
 * handle never comes back. Lookups throw StaleReference when a handle is not live, while removals
 * of an unknown handle do nothing. setOn and the activate methods keep radio groups and activation
 * consistent across the other objects.
 */
#include "standin/shell/dialog_manager.h"

#include <algorithm>
#include <cstdio>

#include "standin/shell/popup_list.h"

namespace strata::standin {

namespace {

// Handles look like aligned addresses but start far from any real one.
constexpr ObjectHandle kFirstHandle = 0x5ad0'0000;
// Steps of 16 keep every handle aligned like an address; a lastHandle_ of 0 means none has been
// issued yet.
constexpr ObjectHandle kHandleStep = 16;

std::string describe(const char* kind, ObjectHandle handle) {
    char text[96];
    std::snprintf(text, sizeof text, "reference 0x%llx is not a live %s",
                  static_cast<unsigned long long>(handle), kind);
    // snprintf cuts the message short rather than overrun the 96-byte buffer.
    return text;
}

// The group a new radio button joins: that of the radio button created just before it in the
// same dialog, else a new one.
int radioGroupFor(const Dialog& dialog) {
    if (!dialog.items.empty() && dialog.items.back().kind == ItemKind::radioButton) {
        return dialog.items.back().radioGroup;
    }
    // Group 0 means none, so the first group is 1. Example: groups 0, 1 and 2 with a checkbox last
    // gives a new group 3.
    int highest = 0;
    for (const DialogItem& item : dialog.items) {
        highest = std::max(highest, item.radioGroup);
    }
    return highest + 1;
}

}  // namespace

StaleReference::StaleReference(const char* kind, ObjectHandle handle)
    : std::invalid_argument(describe(kind, handle)) {}

ObjectHandle DialogManager::newHandle() {
    // The first call gives 0x5ad00000 and each later call adds 16, for dialogs, items, lists,
    // entries and notifiers alike.
    lastHandle_ = lastHandle_ == 0 ? kFirstHandle : lastHandle_ + kHandleStep;
    return lastHandle_;
}

ObjectHandle DialogManager::createDialog(std::string_view name, ADMInt32 dialogId, ADMInt32 style,
                                         ADMInt32 options, ADMUserData userData) {
    Dialog dialog;
    dialog.handle = newHandle();
    dialog.name = name;
    dialog.dialogId = dialogId;
    dialog.style = style;
    dialog.options = options;
    dialog.userData = userData;
    dialogs_.push_back(std::move(dialog));
    return dialogs_.back().handle;
}

void DialogManager::removeDialog(ObjectHandle dialog) {
    std::erase_if(dialogs_, [dialog](const Dialog& d) { return d.handle == dialog; });
}

ObjectHandle DialogManager::createItem(ObjectHandle dialogHandle, ItemKind kind, ADMInt32 id,
                                       const ADMRect& bounds) {
    // The owner is looked up first, so a stale dialog throws before a handle is used up.
    Dialog& owner = dialog(dialogHandle);
    DialogItem item = makeDialogItem(newHandle(), kind);
    item.id = id;
    item.bounds = bounds;
    // A popup takes a second handle for its entry list, e.g. item 0x5ad00010 and list 0x5ad00020.
    if (kind == ItemKind::popupList) item.list = newHandle();
    // The group is found before push_back, so the item does not count as its own predecessor.
    if (kind == ItemKind::radioButton) item.radioGroup = radioGroupFor(owner);
    owner.items.push_back(std::move(item));
    return owner.items.back().handle;
}

void DialogManager::removeItem(ObjectHandle item) {
    // dialogOfItem throws for a stale item; only a live item is erased.
    std::erase_if(dialogOfItem(item).items,
                  [item](const DialogItem& i) { return i.handle == item; });
}

Dialog& DialogManager::dialog(ObjectHandle handle) {
    for (Dialog& d : dialogs_) {
        if (d.handle == handle) return d;
    }
    throw StaleReference("dialog", handle);
}

Dialog& DialogManager::dialogOfItem(ObjectHandle item) {
    for (Dialog& d : dialogs_) {
        for (const DialogItem& i : d.items) {
            if (i.handle == item) return d;
        }
    }
    throw StaleReference("item", item);
}

DialogItem& DialogManager::item(ObjectHandle handle) {
    // Finds the owning dialog first, then the item within it; both searches throw on a stale
    // handle.
    for (DialogItem& i : dialogOfItem(handle).items) {
        if (i.handle == handle) return i;
    }
    throw StaleReference("item", handle);
}

DialogItem& DialogManager::popupOfList(ObjectHandle list) {
    for (Dialog& d : dialogs_) {
        for (DialogItem& i : d.items) {
            // Non-popup items hold list 0, so the list != 0 test stops handle 0 from matching
            // them.
            if (i.list == list && list != 0) return i;
        }
    }
    throw StaleReference("popup list", list);
}

DialogItem& DialogManager::popupOfEntry(ObjectHandle entry) {
    for (Dialog& d : dialogs_) {
        for (DialogItem& i : d.items) {
            for (const PopupEntry& e : i.entries) {
                if (e.handle == entry) return i;
            }
        }
    }
    throw StaleReference("popup entry", entry);
}

const Notifier& DialogManager::notifier(ObjectHandle handle) const {
    for (const Notifier& n : notifiers_) {
        if (n.handle == handle) return n;
    }
    throw StaleReference("notifier", handle);
}

ObjectHandle DialogManager::insertEntry(ObjectHandle list, int index) {
    DialogItem& popup = popupOfList(list);
    const ObjectHandle entry = newHandle();
    // The entry handle is drawn before the insert, so a refused insert still advances the counter
    // and returns 0.
    return standin::insertEntry(popup, index, entry) ? entry : 0;
}

void DialogManager::setOn(ObjectHandle itemHandle, bool on) {
    Dialog& owner = dialogOfItem(itemHandle);
    DialogItem& target = item(itemHandle);
    target.on = on;
    // Turning an item off, or any non-radio item, changes only that item.
    if (!on || target.kind != ItemKind::radioButton) return;
    for (DialogItem& other : owner.items) {
        // Only radio buttons of the same group in the same dialog are turned off, so at most one
        // stays on.
        if (other.handle != itemHandle && other.radioGroup == target.radioGroup &&
            other.kind == ItemKind::radioButton) {
            other.on = false;
        }
    }
}

void DialogManager::activateItem(ObjectHandle itemHandle, bool active) {
    DialogItem& target = item(itemHandle);
    if (active) {
        // Activating clears every item of the same dialog first, so one item is active per dialog;
        // deactivating touches only the target.
        for (DialogItem& other : dialogOfItem(itemHandle).items) {
            other.active = false;
        }
    }
    target.active = active;
}

void DialogManager::activateDialog(ObjectHandle dialogHandle, bool active) {
    Dialog& target = dialog(dialogHandle);
    if (active) {
        // As with items, but across all dialogs: activating one dialog makes it the only active
        // one.
        for (Dialog& other : dialogs_) {
            other.active = false;
        }
    }
    target.active = active;
}

ObjectHandle DialogManager::openNotifier(ObjectHandle itemHandle, std::string_view type) {
    item(itemHandle);  // the item must be live
    // The notifier keeps the item's handle and its own copy of the type text.
    notifiers_.push_back(Notifier{newHandle(), itemHandle, std::string(type)});
    return notifiers_.back().handle;
}

void DialogManager::closeNotifier(ObjectHandle notifier) {
    // Closing an unknown notifier does nothing.
    std::erase_if(notifiers_, [notifier](const Notifier& n) { return n.handle == notifier; });
}

const Dialog* DialogManager::findDialog(std::string_view name) const {
    // Returns the first dialog with the name, in creation order, or null when there is none.
    for (const Dialog& d : dialogs_) {
        if (d.name == name) return &d;
    }
    return nullptr;
}

}  // namespace strata::standin
