#include "standin/catalogue.h"

namespace standin {

void addStage6(Catalogue&) {}

}  // namespace standin
