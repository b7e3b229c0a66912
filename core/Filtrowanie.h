#pragma once

class DGFiltr;
class TObiektQZ;

// Whether the record passes the filter: the status conditions, then the condition rows, all with AND.
bool SpelniaFiltr(const TObiektQZ &obiekt, const DGFiltr &filtr);
