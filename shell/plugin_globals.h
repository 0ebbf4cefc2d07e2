#pragma once
// The globals of one loaded plug-in, all zero at load. Each module links its own copy of the
// shell, so each has its own set.

#include "platform/adm_types.h"
#include "platform/aegp_types.h"
#include "platform/sp_basic_suite.h"

namespace strata {

// The host's basic suite, kept by the entry function: each host entry (the entry function, a
// hook, a notification procedure) builds its one SuiteHandler from it and passes that down.
extern const SPBasicSuite* basicSuite;
// The ID the host gave this plug-in.
extern AEGP_PluginID pluginId;
// The plug-in's one menu command; 0 while it has none.
extern AEGP_Command commandId;
// The palette, null until the first menu command builds it; never destroyed.
extern ADMDialogRef paletteDialog;

// The ids of the text table each plug-in carries in its definition.
enum PluginText { kTextPluginName = 1, kTextErrorAddingCommand = 18 };
// The plug-in's text of that id; empty when its table has none.
const char* pluginText(PluginText id);

}  // namespace strata
