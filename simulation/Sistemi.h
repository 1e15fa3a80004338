// The particle experiments: the abstract TSistem and the five experiments of
// chapters 3 to 7, one header each.
#pragma once

#include "simulation/BrownSistem.h"
#include "simulation/DifuzijaSistem.h"
#include "simulation/OGibanjuMolekul.h"
#include "simulation/Sistem.h"
#include "simulation/TekocinaSistem.h"
#include "simulation/TlakSistem.h"
