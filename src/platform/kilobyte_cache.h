#pragma once
// The window's caches of prepared images count their cost in kilobytes, so
// that one limit holds at every scale.

#include <QCache>

#include <algorithm>
#include <utility>

// Keeps value in cache under key at the cost of bytes, and returns it. A
// value larger than the whole cache is held in oversized instead, until the
// next such value.
template <class Key, class T>
const T& KeepByKilobytes(QCache<Key, T>& cache, const Key& key, T value, qsizetype bytes, T& oversized)
{
    const qsizetype cost = std::max<qsizetype>(1, bytes / 1024);
    if (cost > cache.maxCost()) {
        oversized = std::move(value);
        return oversized;
    }
    auto* kept = new T(std::move(value));
    cache.insert(key, kept, cost);
    return *kept;
}
