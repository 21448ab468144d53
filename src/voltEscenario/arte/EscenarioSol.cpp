#include "voltEscenario/arte/EscenarioSol.h"

// The base layer is empty; see Sol (classic) and Luna (terror).
