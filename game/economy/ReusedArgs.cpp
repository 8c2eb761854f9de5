/*
 * The constructor moves one array out of the site's free list and the destructor moves it back.
 */
#include "game/economy/ReusedArgs.h"

ReusedArgs::ReusedArgs(Site& site, size_t count) : m_site(site) {
    if (site.free.empty()) {
        m_args = std::make_unique<SendArgs>(count);
    } else {
        m_args = std::move(site.free.back());
        site.free.pop_back();
        // Values of an earlier send stay in their slots until Set overwrites them.
        m_args->resize(count);
    }
}

ReusedArgs::~ReusedArgs() {
    if (m_site.free.capacity() == m_site.free.size()) m_site.free.reserve(m_site.free.size() + 4);
    m_site.free.push_back(std::move(m_args));
}
