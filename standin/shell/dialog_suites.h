#pragma once
// The stand-in's dialog-manager suites: "ADM Dialog Suite" 8, "ADM Dialog Group Suite" 3,
// "ADM Item Suite" 8, "ADM List Suite" 3, "ADM Entry Suite" 5 and "ADM Notifier Suite" 2, as C
// function tables acting on the current host's shell services (current_host.h). A reference
// that names no live object, or an argument the call cannot take, changes nothing and is
// recorded as a fault.

#include "platform/adm_dialog_group_suite.h"
#include "platform/adm_dialog_suite.h"
#include "platform/adm_entry_suite.h"
#include "platform/adm_item_suite.h"
#include "platform/adm_list_suite.h"
#include "platform/adm_notifier_suite.h"

namespace strata::standin {

const ADMDialogSuite8& dialogSuite8();
const ADMDialogGroupSuite3& dialogGroupSuite3();
const ADMItemSuite8& admItemSuite8();
const ADMListSuite3& listSuite3();
const ADMEntrySuite5& entrySuite5();
const ADMNotifierSuite2& notifierSuite2();

}  // namespace strata::standin
