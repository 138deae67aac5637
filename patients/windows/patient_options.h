#pragma once

#include "desktop/command_line.h"

namespace patients
{

// The command line with the patient store's options added: "--patients FILE" names the store
// the program uses (its own when left out; a private empty one while a scenario plays), and
// "--patient NUMBER" makes that patient current, a number the store does not hold being a
// reason to stop; "--journal-entry NUMBER" opens that entry of the patient's journal in its
// window once the program is up (journal_reopen.h), an entry not on the journal being a reason
// to stop. Taking them makes the program's PatientSession.
desktop::CommandLine withPatientOptions(desktop::CommandLine commandLine);

} // namespace patients
