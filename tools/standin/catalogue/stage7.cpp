#include "standin/catalogue.h"

namespace standin {

void addStage7(Catalogue&) {}

}  // namespace standin
