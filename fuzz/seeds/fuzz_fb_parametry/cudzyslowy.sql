select ':nie', "A:B" from T where x=:x -- :komentarz
 and y=:Y /* :z */ and w = 'it''s :q' and v=:x