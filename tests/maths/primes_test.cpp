// SPDX-License-Identifier: MIT
// Tests of the primes table against trial division.

#include "maths/numtheory/primes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using numtheory::kLargestInt64Prime;
using numtheory::TPrimes;

// The last prime in the table and the first above one million. Beyond it the table has to compute
// its answers instead of looking them up.
constexpr int64_t TableEnd = 1000003;
constexpr int64_t Int64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t Int64Min = std::numeric_limits<int64_t>::min();

// Every prime up to limit by trial division with the smaller primes, a way apart from the table's
// own sieve.
std::vector<int64_t> PrimesByTrialDivision(int64_t limit)
{
    std::vector<int64_t> primes;
    for (int64_t n = 2; n <= limit; ++n) {
        bool prime = true;
        for (const int64_t p : primes) {
            // Every composite n has a prime factor no larger than its root, so the search can end
            // here. The primes found so far always reach that far. For n = 29 it tries 2, 3 and 5,
            // then stops because 7 * 7 > 29.
            if (p * p > n)
                break;
            if (n % p == 0) {
                prime = false;
                break;
            }
        }
        if (prime)
            primes.push_back(n);
    }
    return primes;
}

// Deterministic Miller-Rabin for 64-bit n; products stay below 2^64 because n < 2^63.
uint64_t MulMod(uint64_t a, uint64_t b, uint64_t m)
{
    // Multiplies by doubling and adding, one bit of b at a time, because a direct a * b could
    // overflow 64 bits. Both a and result stay below m, so each sum is below 2m and fits while m
    // is below 2^63.
    uint64_t result = 0;
    a %= m;
    for (; b != 0; b >>= 1) {
        if (b & 1u)
            result = (result + a) % m;
        a = (a + a) % m;
    }
    return result;
}

// Square-and-multiply: base runs through the powers base^1, base^2, base^4 and so on, and the set
// bits of the exponent pick those that enter the result. For exponent 5, binary 101, these are
// base^1 and base^4.
uint64_t PowMod(uint64_t base, uint64_t exponent, uint64_t m)
{
    uint64_t result = 1 % m;
    for (base %= m; exponent != 0; exponent >>= 1) {
        if (exponent & 1u)
            result = MulMod(result, base, m);
        base = MulMod(base, base, m);
    }
    return result;
}

// The first twelve primes as witnesses are known to decide every 64-bit n, so the answer is exact,
// not merely probable.
bool MillerRabin(int64_t value)
{
    if (value < 2)
        return false;
    const auto n = static_cast<uint64_t>(value);
    const uint64_t witnesses[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    // Settles the small numbers and multiples of a witness first. After this n is odd and larger
    // than 37, so no witness is zero modulo n.
    for (const uint64_t p : witnesses)
        if (n % p == 0)
            return n == p;
    // Writes n - 1 as d * 2^rounds with d odd: for n = 41, 40 = 5 * 2^3, so d = 5 and rounds = 3.
    uint64_t d = n - 1;
    int rounds = 0;
    while (d % 2 == 0) {
        d /= 2;
        ++rounds;
    }
    for (const uint64_t a : witnesses) {
        uint64_t x = PowMod(a, d, n);
        if (x == 1 || x == n - 1)
            continue;
        bool witnessed = true;
        // The first power, a^d, was checked above, so rounds - 1 squarings remain. Reaching n - 1
        // clears n for this witness; if none does, the witness proves n composite.
        for (int r = 1; r < rounds && witnessed; ++r) {
            x = MulMod(x, x, n);
            witnessed = x != n - 1;
        }
        if (witnessed)
            return false;
    }
    return true;
}

// Building the table and the trial-division list is slow, so both are static and made once for the
// whole suite. The tests share them and only read them; the table is const to enforce that.
class PrimesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Table = std::make_unique<const TPrimes>();
        ReferencePrimes = PrimesByTrialDivision(TableEnd);
    }

    static void TearDownTestSuite()
    {
        Table.reset();
        ReferencePrimes.clear();
    }

    // Primality by trial division with the reference primes. Complete for n below 1000033^2,
    // the square of the first prime above TableEnd.
    static bool ReferenceIsPrime(int64_t n)
    {
        // Past this limit a composite could have both factors above the reference primes and pass
        // as prime. EXPECT is used because ASSERT cannot return from a function with a result.
        EXPECT_LT(n, int64_t{1000033} * 1000033) << "reference primes do not reach sqrt(n)";
        if (n < 2)
            return false;
        for (const int64_t p : ReferencePrimes) {
            if (p * p > n)
                break;
            if (n % p == 0)
                return false;
        }
        return true;
    }

    // Reference primes in [from, to].
    static std::vector<int64_t> ReferencePrimesBetween(int64_t from, int64_t to)
    {
        std::vector<int64_t> primes;
        for (int64_t n = from; n <= to; ++n)
            if (ReferenceIsPrime(n))
                primes.push_back(n);
        return primes;
    }

    static std::unique_ptr<const TPrimes> Table;
    static std::vector<int64_t> ReferencePrimes;
};

std::unique_ptr<const TPrimes> PrimesTest::Table;
std::vector<int64_t> PrimesTest::ReferencePrimes;

// Entry 0 holds -1 and is no prime, so the list has one entry more than PrimeCount, and the primes
// sit at positions 1 to 78499.
TEST_F(PrimesTest, TableHoldsTheNamedEntries)
{
    EXPECT_EQ(Table->PrimeCount, 78499);
    ASSERT_EQ(Table->PrimeList.size(), 78500u);
    EXPECT_EQ(Table->PrimeList[0], -1);
    EXPECT_EQ(Table->PrimeList[1], 2);
    EXPECT_EQ(Table->PrimeList[5133], 49999);
    EXPECT_EQ(Table->PrimeList[5134], 50021);
    EXPECT_EQ(Table->PrimeList[78498], 999983);
    EXPECT_EQ(Table->PrimeList[78499], 1000003);

    EXPECT_EQ(Table->ScratchList, std::vector<int64_t>(201, 0));
    EXPECT_TRUE(Table->RecordList.empty());
    EXPECT_TRUE(Table->ValueList.empty());
}

TEST_F(PrimesTest, TableEqualsTrialDivisionUpToTableEnd)
{
    const std::vector<int64_t> held(Table->PrimeList.begin() + 1, Table->PrimeList.end());
    EXPECT_EQ(held, ReferencePrimes);
}

// A missing value gets the position where it would be inserted: 4 belongs before 5, which is entry
// 3. Values below 2 get 1, never 0, and values past the end get 78500.
TEST_F(PrimesTest, FindPrimeGivesPositionOrInsertionPoint)
{
    struct Case {
        int64_t value;
        bool found;
        int32_t index;
    };
    // clang-format off
    const Case cases[] = {
        {2, true, 1},          {49999, true, 5133}, {1000003, true, 78499},
        {4, false, 3},         {1, false, 1},       {-7, false, 1},
        {1000004, false, 78500}, {Int64Min, false, 1}, {Int64Max, false, 78500},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A value that no lookup can give, so an index left unwritten is noticed.
        int32_t index = -100;
        EXPECT_EQ(Table->FindPrime(c.value, index), c.found) << c.value;
        EXPECT_EQ(index, c.index) << c.value;
    }
}

TEST_F(PrimesTest, LookupsAgreeWithTrialDivisionForEveryValueUpToTableEnd)
{
    for (int64_t n = -3; n <= TableEnd + 1; ++n) {
        const auto above = std::upper_bound(ReferencePrimes.begin(), ReferencePrimes.end(), n);
        const auto atOrAbove = std::lower_bound(ReferencePrimes.begin(), ReferencePrimes.end(), n);
        const bool isPrime = atOrAbove != ReferencePrimes.end() && *atOrAbove == n;
        // List positions are one more than reference positions, because of entry 0.
        const auto insertionPoint = static_cast<int32_t>(atOrAbove - ReferencePrimes.begin()) + 1;

        int32_t index = 0;
        ASSERT_EQ(Table->FindPrime(n, index), isPrime) << n;
        ASSERT_EQ(index, insertionPoint) << n;
        ASSERT_EQ(Table->IsPrime(n), isPrime) << n;
        // From TableEnd on, the upper bound is the end of the reference list and must not be
        // dereferenced.
        if (n < TableEnd) {
            ASSERT_EQ(Table->NextPrime(n), *above) << n;
        }
    }
}

TEST_F(PrimesTest, NextPrimeNamedCases)
{
    struct Case {
        int64_t n;
        int64_t next;
    };
    // clang-format off
    const Case cases[] = {
        {Int64Min, 2},         {-5, 2},
        {0, 2},                {1, 2},
        {2, 3},                {4, 5},
        {49999, 50021},        {999983, 1000003},
        {1000003, 1000033},    {1000004, 1000033},
        {1000033, 1000037},    {1000000000000, 1000000000039},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(Table->NextPrime(c.n), c.next) << c.n;
}

// Walks n one by one beside the list of expected primes. As n grows by one, a single step of the
// iterator is enough, and stopping before the last prime keeps the iterator valid.
TEST_F(PrimesTest, NextPrimePastTableEndMatchesTrialDivision)
{
    const std::vector<int64_t> primes = ReferencePrimesBetween(TableEnd + 1, TableEnd + 10000);
    ASSERT_GT(primes.size(), 2u);
    auto next = primes.begin();
    for (int64_t n = TableEnd; n < primes.back(); ++n) {
        if (*next <= n)
            ++next;
        ASSERT_EQ(Table->NextPrime(n), *next) << n;
    }
}

TEST_F(PrimesTest, IsPrimeNamedCases)
{
    struct Case {
        int64_t n;
        bool prime;
    };
    // clang-format off
    const Case cases[] = {
        {-3, false},           {0, false},
        {1, false},            {2, true},
        {1000003, true},       {1000005, false},
        {1000033, true},       {1000000000039, true},
        {1000000000037, false},
        {1000006000009, false},  // 1000003^2
        {1000006000093, true},   // its root is the table's last prime
        {1000008000029, true},   // above 1000004^2, settled by the wheel
        {1000070001221, false},  // 1000033 * 1000037, settled by the wheel
        {Int64Min, false},     {Int64Max, false},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(Table->IsPrime(c.n), c.prime) << c.n;
}

// Where the wheel takes over (from 1000003^2 on), compare with trial division.
TEST_F(PrimesTest, IsPrimeAndNextPrimeInWheelRangeMatchTrialDivision)
{
    // The range starts 200 below 1000003^2 = 1000006000009, so it covers both sides of the change
    // of method.
    const int64_t from = int64_t{1000003} * 1000003 - 200;
    const int64_t to = from + 3000;
    const std::vector<int64_t> primes = ReferencePrimesBetween(from, to);
    ASSERT_GT(primes.size(), 10u);

    for (int64_t n = from; n <= to; ++n)
        ASSERT_EQ(Table->IsPrime(n), std::binary_search(primes.begin(), primes.end(), n)) << n;
    // Each prime but the last has a known successor. The second call starts from the even number
    // after the prime, so composite starting points are tried as well.
    for (std::size_t i = 0; i + 1 < primes.size(); ++i) {
        ASSERT_EQ(Table->NextPrime(primes[i]), primes[i + 1]) << primes[i];
        ASSERT_EQ(Table->NextPrime(primes[i] + 1), primes[i + 1]) << primes[i] + 1;
    }
}

// Each p is the first prime above the table with its residue modulo 30, so p^2 has no
// smaller factor: a wheel that skipped that residue, or stopped at q >= root rather than
// q > root, would call p^2 prime.
TEST_F(PrimesTest, WheelTriesEveryResidueModulo30)
{
    struct Case {
        int64_t residue;
        int64_t p;
    };
    const Case cases[] = {
        {17, 1000037}, {19, 1000039}, {23, 1000133}, {29, 1000199},
        {1, 1000081},  {7, 1000117},  {11, 1000121}, {13, 1000033},
    };
    for (const Case& c : cases) {
        // Checks the case itself first: a mistyped p would otherwise leave a residue untested
        // without any sign.
        ASSERT_EQ(c.p % 30, c.residue);
        ASSERT_TRUE(ReferenceIsPrime(c.p)) << c.p;
        EXPECT_TRUE(Table->IsPrime(c.p)) << c.p;
        EXPECT_FALSE(Table->IsPrime(c.p * c.p)) << c.p << "^2";
    }
}

TEST_F(PrimesTest, NextPrimeThrowsWhereNoLargerPrimeFits)
{
    // The bound is checked independently: it is prime and nothing above it is. The checker
    // is first held against trial division.
    for (int64_t n = -1; n <= 100000; ++n)
        ASSERT_EQ(MillerRabin(n),
                  std::binary_search(ReferencePrimes.begin(), ReferencePrimes.end(), n))
            << n;
    ASSERT_TRUE(MillerRabin(kLargestInt64Prime));
    // The loop ends from inside, because a condition of n <= Int64Max would always hold and the
    // increment after it would overflow.
    for (int64_t n = kLargestInt64Prime + 1;; ++n) {
        ASSERT_FALSE(MillerRabin(n)) << n;
        if (n == Int64Max)
            break;
    }

    // The bound itself throws as well, since NextPrime looks for a prime strictly above its
    // argument.
    for (const int64_t n : {kLargestInt64Prime, kLargestInt64Prime + 1, Int64Max})
        EXPECT_THROW(Table->NextPrime(n), std::overflow_error) << n;
}

}  // namespace
