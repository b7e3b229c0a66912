/*
 * Hands out takings in ticket order: each caller draws a number from m_wydane and waits until
 * m_obslugiwane reaches it and its amount fits. A large taking at the head of the queue therefore
 * holds back later small ones.
 */
#include "platform/BudzetDekodowania.h"

void BudzetDekodowania::zajmij(qint64 ile)
{
    std::unique_lock<std::mutex> blokada(m_blokada);
    const std::uint64_t numer = m_wydane++;
    m_zmiana.wait(blokada, [&] {
        // With nothing taken, any amount passes, so one larger than the budget runs alone.
        return numer == m_obslugiwane && (m_zajete == 0 || m_zajete + ile <= m_budzet);
    });
    m_zajete += ile;
    ++m_obslugiwane;
    // Wakes every waiter, so the holder of the next ticket can check its turn.
    m_zmiana.notify_all();
}

void BudzetDekodowania::zwolnij(qint64 ile)
{
    {
        const std::lock_guard<std::mutex> blokada(m_blokada);
        m_zajete -= ile;
    }
    m_zmiana.notify_all();
}

qint64 BudzetDekodowania::zajete() const
{
    const std::lock_guard<std::mutex> blokada(m_blokada);
    return m_zajete;
}

int BudzetDekodowania::oczekujace() const
{
    const std::lock_guard<std::mutex> blokada(m_blokada);
    return int(m_wydane - m_obslugiwane);
}
