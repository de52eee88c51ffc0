/*
 * Holds the code and the disease name that the protocol's title, reference and printing share.
 */
#include "programmes/csf/protokol_csf.h"

namespace tavrel::csf {

const wspolne::OpisProtokoluSwin& OpisProtokoluCsf() {
    static const wspolne::OpisProtokoluSwin o{QStringLiteral("CSF"), QStringLiteral("KLASYCZNEGO POMORU ŚWIŃ")};
    return o;
}

}  // namespace tavrel::csf
