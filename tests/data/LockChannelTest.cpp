/*
 * Checks the record locks taken through numbered channels, with a second module standing in for
 * another workstation. A lock taken on a channel blocks the same record for the other module until
 * fine_blocco releases it. Channels are held and released separately, and a lock on an unsuitable
 * table raises an error.
 */
#include "DataFixture.h"
#include "FbError.h"

class LockChannelTest : public DataFixture {};

TEST_F(LockChannelTest, SecondWorkstationIsRefusedUntilTheFirstReleases)
{
    dm->query.run("INSERT INTO f19note (nota) VALUES ('prima nota')");
    const QVariant id = select("select id from f19note").value(0, "id");

    auto other = secondModule();
    // blocca takes the channel number, the table and the record id, and returns whether the lock
    // was obtained.
    ASSERT_TRUE(dm->blocca(1, "f19note", id));
    EXPECT_TRUE(dm->bloccato(1));
    EXPECT_FALSE(other->blocca(1, "f19note", id));
    EXPECT_FALSE(other->bloccato(1)); // a refused lock leaves the channel idle

    dm->fine_blocco("1");
    dm->fine_blocco("1"); // the second call does nothing
    EXPECT_FALSE(dm->bloccato(1));
    // After the release, the other workstation can take the same record on the same channel.
    EXPECT_TRUE(other->blocca(1, "f19note", id));

    // the workstation's own change does not collide with its released lock
    other->fine_blocco("1");
    dm->query.run("UPDATE f19note SET nota=? WHERE id=?", {"cambiata", id});
    EXPECT_EQ(select("select nota from f19note").value(0, "nota").toString(), "cambiata");
}

TEST_F(LockChannelTest, ChannelsAreIndependent)
{
    dm->query.run("INSERT INTO f19note (nota) VALUES ('a')");
    dm->query.run("INSERT INTO f19note (nota) VALUES ('b')");
    const fb::Rows ids = select("select id from f19note order by id");
    ASSERT_TRUE(dm->blocca(1, "f19note", ids.value(0, "id")));
    ASSERT_TRUE(dm->blocca(2, "f19note", ids.value(1, "id")));
    // fine_blocco names the channel as text; releasing channel 2 leaves channel 1 held.
    dm->fine_blocco("2");
    EXPECT_TRUE(dm->bloccato(1));
    EXPECT_FALSE(dm->bloccato(2));
    // Locking a row of rdb$database throws fb::Error instead of returning false.
    EXPECT_THROW(dm->blocca(1, "rdb$database", 1), fb::Error);
}
