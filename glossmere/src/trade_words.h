// The words of a trade, a product or a subject (塑料制品, 恐龙, 少年儿童) that stand between a name's
// specific and its generic: where they are translated and where they are the name's own.
#ifndef GLOSSMERE_SRC_TRADE_WORDS_H_
#define GLOSSMERE_SRC_TRADE_WORDS_H_

#include "glossary.h"

namespace glossmere {

// Whether `t` is a company or factory term, which the trade of the business may stand before
// (有限公司, 集团, 机械厂).
bool companyTerm(const GenericTerm& t);

// Whether the trade word `trade` is a generic term right before the already split-off term
// `next`: before a company or factory term any trade is; before another body, facility or venue
// (合作社, 林场, 博物馆, 中心, 站, 广场, 大厦, 店, 市场, 公园 …) every trade but the few words that
// are as often a place's own name (建设, 发展, 交通 …).
bool tradeBeforeTerm(const GenericTerm& trade, const GenericTerm& next);

}  // namespace glossmere

#endif  // GLOSSMERE_SRC_TRADE_WORDS_H_
