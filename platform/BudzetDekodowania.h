#pragma once

#include <QtGlobal>

#include <condition_variable>
#include <cstdint>
#include <mutex>

// Memory shared by the decodings that run at once on any thread. Each takes what it needs before it starts
// and gives it back when done; the takings are granted in the order asked, each once those running leave it
// room (one larger than the whole budget runs alone), so large decodings take turns and none waits for ever.
class BudzetDekodowania
{
public:
    explicit BudzetDekodowania(qint64 budzet) : m_budzet(budzet) {}

    void zajmij(qint64 ile);
    void zwolnij(qint64 ile);
    qint64 zajete() const;
    // How many wait for their turn.
    int oczekujace() const;

    // Holds what it took for as long as it lives.
    class Zajecie
    {
    public:
        Zajecie(BudzetDekodowania &budzet, qint64 ile) : m_budzet(budzet), m_ile(ile) { m_budzet.zajmij(m_ile); }
        ~Zajecie() { m_budzet.zwolnij(m_ile); }
        Zajecie(const Zajecie &) = delete;
        Zajecie &operator=(const Zajecie &) = delete;

    private:
        BudzetDekodowania &m_budzet;
        qint64 m_ile;
    };

private:
    const qint64 m_budzet;
    mutable std::mutex m_blokada;
    std::condition_variable m_zmiana;
    qint64 m_zajete = 0;
    std::uint64_t m_wydane = 0;
    std::uint64_t m_obslugiwane = 0;
};
