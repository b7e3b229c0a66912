#pragma once

// The catalogue model in one include.
#include "core/DGBaza.h"
#include "core/DGFiltr.h"
#include "core/Filtrowanie.h"
#include "core/Sortowanie.h"
#include "core/TObiektQZ.h"
#include "core/TObiektyQZ.h"
#include "core/TOpisAtr.h"
#include "core/UstawieniaSortowania.h"
