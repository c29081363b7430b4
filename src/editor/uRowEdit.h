#pragma once

// Inserting and deleting program rows works on the table alone and lives
// with the other editing rules in core; the row dialogs and the window
// reach it under this name.
#include "uProgramEdit.h"
