// The graph beside each experiment, one header each.
#pragma once

#include "graphs/AggregationGraph.h"
#include "graphs/ExperimentGraph.h"
#include "graphs/MixingGraph.h"
#include "graphs/PressureGraph.h"
#include "graphs/SpeedGraph.h"
