/*
 * Instantiates the header's templates for Extended, so callers of these plain functions share one
 * compiled copy of each.
 */
#include "base/ExtendedMath.h"

namespace partivo {

Extended Sin(Extended x) { return extended_math::SinOf(x); }
Extended Cos(Extended x) { return extended_math::CosOf(x); }
Extended Atan(Extended x) { return extended_math::AtanOf(x); }
Extended Exp(Extended x) { return extended_math::ExpOf(x); }
Extended Log(Extended x) { return extended_math::LogOf(x); }

}  // namespace partivo
