#!/usr/bin/perl
# Prints each address in a domain reserved for examples and placeholders
# (RFC 2606: the .invalid, .example and .test top-level domains and
# example.com, .org and .net) that the file on standard input holds, one a
# line, as bytes or in UTF-16 (as a program keeps some of its texts). The
# addresses given as arguments, if any, are allowed (a build's own settings).
# Ends with status 0 when there is none, 1 when there is one.
use strict;
use warnings;

my @allowed = grep { length } @ARGV;
local $/;
my $raw = <STDIN> // '';
# The longest first, so that an address inside another one leaves no part.
for my $allowed (sort { length $b <=> length $a } @allowed) {
    my $wide = join('', map { "$_\x00" } split(//, $allowed));
    $raw =~ s/\Q$wide\E//gi;
    $raw =~ s/\Q$allowed\E//gi;
}
# The same bytes with every UTF-16 character of printable ASCII made one byte;
# NUL-terminated byte strings may run together here, so both are searched.
(my $narrowed = $raw) =~ s/([\x20-\x7e])\x00/$1/g;

my $label = qr/[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?/;
my $reserved = qr{
    (?<![A-Za-z0-9.-])
    (?:$label\.)*
    (?: $label\.(?:invalid|example|test) | example\.(?:com|org|net) )
    (?![A-Za-z0-9-]|\.[A-Za-z0-9])
}xi;

my %found;
for my $text ($raw, $narrowed) {
    while ($text =~ /((?:[A-Za-z0-9._%+-]+@)?$reserved)/g) {
        $found{$1} = 1;
    }
}
print "$_\n" for sort keys %found;
exit(%found ? 1 : 0);
