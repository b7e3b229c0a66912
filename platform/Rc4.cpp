#include "platform/Rc4.h"

#include <utility>

Rc4::Rc4(QByteArrayView key)
{
    for (std::uint32_t i = 0; i < 256; ++i)
        m_state[i] = i;
    const qsizetype length = key.isEmpty() ? 1 : qMin<qsizetype>(key.size(), 256);
    std::uint32_t j = 0;
    for (std::uint32_t i = 0; i < 256; ++i) {
        const std::uint32_t k = key.isEmpty() ? 0 : std::uint8_t(key[qsizetype(i) % length]);
        j = (j + m_state[i] + k) & 0xFF;
        std::swap(m_state[i], m_state[j]);
    }
}

void Rc4::apply(char *data, qsizetype length)
{
    std::uint32_t i = m_i;
    std::uint32_t j = m_j;
    for (qsizetype n = 0; n < length; ++n) {
        i = (i + 1) & 0xFF;
        const std::uint32_t si = m_state[i];
        j = (j + si) & 0xFF;
        const std::uint32_t sj = m_state[j];
        m_state[i] = sj;
        m_state[j] = si;
        data[n] = char(std::uint8_t(data[n]) ^ std::uint8_t(m_state[(si + sj) & 0xFF]));
    }
    m_i = i;
    m_j = j;
}
